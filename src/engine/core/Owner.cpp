/*
 * Keeps stretches of time as a tree in which each node owns its parts and its cleanups, and
 * handles share a node by pointer. Ending a node unlinks it from its parent, marks it and
 * everything below as ended while gathering their cleanups into one list, and only then runs that
 * list.
 */
#include "engine/core/Owner.h"

#include <list>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Pelmar::Engine {

struct Detail::Lifetime {
  using Parts = std::list<std::shared_ptr<Lifetime>>;

  bool ended = false;
  // Null for a bag's own stretch, and for a part once it has ended.
  Lifetime* parent = nullptr;
  Parts::iterator placeInParent;
  Parts parts;
  std::vector<Action> cleanups;
};

namespace {

using Detail::Lifetime;

// Counts parts only, not a bag's own stretch: Within raises it, and Detach lowers it when it
// clears a parent link.
int liveSubscriptions = 0;

// Parts go first, so their cleanups run before those of the whole. Both lists are moved out, which
// also breaks reference cycles through captured handles.
void Detach(Lifetime& lifetime, std::vector<Action>& cleanups) {
  lifetime.ended = true;
  if (std::exchange(lifetime.parent, nullptr)) --liveSubscriptions;
  for (const auto& part : std::exchange(lifetime.parts, {})) Detach(*part, cleanups);
  for (Action& cleanup : std::exchange(lifetime.cleanups, {})) cleanups.push_back(std::move(cleanup));
}

/// Everything below has ended before the first cleanup runs, so no cleanup can reach a sibling's callback.
/// Taken by value: a cleanup may destroy whatever held the caller's pointer.
void EndLifetime(const std::shared_ptr<Lifetime> lifetime) {  // NOLINT(performance-unnecessary-value-param)
  if (!lifetime || lifetime->ended) return;
  if (lifetime->parent) lifetime->parent->parts.erase(lifetime->placeInParent);
  std::vector<Action> cleanups;
  Detach(*lifetime, cleanups);
  for (const Action& cleanup : cleanups) Guarded(cleanup);
}

}  // namespace

bool Owner::Ended() const { return !lifetime || lifetime->ended; }

void Owner::OnEnd(Action cleanup) const {
  if (Ended()) return Guarded(cleanup);
  lifetime->cleanups.push_back(std::move(cleanup));
}

void Owner::End() const { EndLifetime(lifetime); }

Subscription Subscription::Within(const Owner& owner) {
  Subscription part;
  // An ended owner yields the empty handle, whose OnEnd runs its cleanup at once.
  if (owner.Ended()) return part;
  Lifetime& whole = *owner.lifetime;
  part.lifetime = std::make_shared<Lifetime>();
  part.lifetime->parent = &whole;
  part.lifetime->placeInParent = whole.parts.insert(whole.parts.end(), part.lifetime);
  ++liveSubscriptions;
  return part;
}

void Subscription::EndWith(const Owner& other) const {
  // The link is a part of the other owner. Whichever side ends first disposes the other, and the
  // call that comes back finds it already ended and stops. If `other` has ended, the subscription
  // ends right here.
  const Subscription link = Within(other);
  link.OnEnd([self = *this] { self.Dispose(); });
  OnEnd([link] { link.Dispose(); });
}

int Subscription::LiveCount() { return liveSubscriptions; }

Bag::operator Owner() {
  if (!current && !disposed) current = std::make_shared<Lifetime>();
  return Owner(current);
}

// `current` is emptied before the cleanups run, so one that adds to the bag gets a fresh stretch.
void Bag::Clear() { EndLifetime(std::exchange(current, nullptr)); }

void Bag::Dispose() {
  // Set first, so that whatever a cleanup adds meanwhile ends at once.
  disposed = true;
  Clear();
}

}  // namespace Pelmar::Engine
