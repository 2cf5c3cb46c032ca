/*
 * Builds tweens through shared handles and plays them. A new tween joins the player's list, and
 * the player advances it in each tween phase by its own clock; the setters only fill in the shared
 * state. Placing a tween in a sequence hands its time over to that sequence, and the player lets
 * go of it. Its length is read at that moment, so delay and loops must be set before it is placed.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenState.h"

namespace Pelmar::Engine {
namespace {

using Detail::TweenState;

/// A tween whose setter throws has lost its target, and would throw in every frame.
void AdvanceOrKill(TweenState& tween, double time) {
  try {
    tween.Advance(time);
  } catch (...) {
    // A part's setter throws through its sequence to here, so the whole sequence ends while other
    // tweens play on.
    Log::Exception(std::current_exception());
    tween.life.Dispose();
  }
}

void Finish(TweenState& tween) {
  // A callback on the way to the end may ask for it again.
  if (std::exchange(tween.completing, true)) return;
  // An endless tween has no end to jump to, so it is only disposed of, without its completion
  // callbacks.
  if (tween.loops != Tween::kForever) AdvanceOrKill(tween, tween.Duration());
  tween.life.Dispose();
}

struct TweenPlayer : System {
  void Run(Phase phase) override {
    if (phase != Phase::Tweens) return;
    // The count is fixed first: tweens made by a callback wait for the next phase.
    for (std::size_t i = 0, due = playing.size(); i < due; ++i) {
      // A copied pointer, since such an addition may move the list's storage.
      const auto tween = playing[i];
      if (!tween->nested) AdvanceOrKill(*tween, tween->elapsed += Time::Delta(tween->clock));
    }
    // The survivors go into a fresh list in their old order; ended tweens and parts of sequences
    // stay behind.
    for (auto& tween : std::exchange(playing, {})) {
      if (tween->life && !tween->nested) playing.push_back(std::move(tween));
    }
  }

  std::vector<std::shared_ptr<TweenState>> playing;
};

}  // namespace

Tween::Tween(const Owner& owner) : state(std::make_shared<TweenState>()) {
  state->life = Subscription::Within(owner);
  // A tween whose life has already ended is not listed, yet its handle has a state, which Progress
  // relies on.
  if (state->life) World::Get<TweenPlayer>().playing.push_back(state);
}

Tween Tween::Progress(const Owner& owner, float seconds, std::function<void(float)> apply, Action begin) {
  const Tween tween(owner);
  // With a length of 0 it is over at the first advance past its delay, and the setter runs once,
  // for the end.
  tween.state->passLength = std::max(0.0f, seconds);
  tween.state->apply = std::move(apply);
  tween.state->begin = std::move(begin);
  return tween;
}

Tween Tween::DelayedCall(const Owner& owner, float seconds, Action action) {
  return Progress(owner, seconds, {}).OnComplete(std::move(action));
}

Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (state) state->curve = curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = std::max(0.0f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state) return *this;
  // Any negative count is endless, and 0 becomes 1.
  state->loops = count < 0 ? kForever : std::max(count, 1);
  state->loopType = type;
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (state) state->clock = clock;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (state) state->id = std::move(id);
  return *this;
}

Tween Tween::OwnedBy(const Owner& owner) const {
  if (state) state->life.EndWith(owner);
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (state && action) state->onStart.push_back(std::move(action));
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (state && action) state->onUpdate.push_back(std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state && action) state->onComplete.push_back(std::move(action));
  return *this;
}

void Tween::Kill() const {
  // Disposes through a copy, which outlasts the state should that go meanwhile. The completion
  // callbacks do not run.
  if (state) Subscription(state->life).Dispose();
}

void Tween::Complete() const {
  // A copy: a callback may replace the handle that this was called on.
  if (const auto kept = state) Finish(*kept);
}

bool Tween::IsActive() const { return state && state->life; }

double Tween::Duration() const { return state ? state->Duration() : 0; }

void Tween::KillAll(const std::string& id, bool complete) {
  // Goes over a copy, as completion callbacks may start tweens and so change the list.
  for (const auto& tween : std::vector(World::Get<TweenPlayer>().playing)) {
    if (tween->id == id) complete ? Finish(*tween) : tween->life.Dispose();
  }
}

int Tween::LiveCount() {
  const auto& playing = World::Get<TweenPlayer>().playing;
  // Ended tweens stay listed until the next phase, and parts are counted through their sequence.
  return static_cast<int>(
      std::count_if(playing.begin(), playing.end(), [](const auto& tween) { return tween->life && !tween->nested; }));
}

Sequence Sequence::Place(double at, const Tween& tween) const {
  if (!state || !tween.state) return *this;
  TweenState& part = *tween.state;
  part.nested = true;
  // An endless part would make the sequence infinitely long. This keeps the length finite but out
  // of reach: passes of 2 seconds last about 4.3 billion seconds.
  if (part.loops == kForever) part.loops = std::numeric_limits<int>::max();
  part.life.EndWith(state->life);
  auto& parts = state->parts;
  // Goes behind parts with the same time, so callbacks at one moment run in the order they were
  // added.
  parts.insert(std::find_if(parts.begin(), parts.end(), [at](const auto& other) { return other.at > at; }),
               {at, tween.state});
  state->passLength = std::max(state->passLength, at + part.Duration());
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  // The start is kept for Join: after 2 seconds, a part of 3 seconds starts at 2 and the pass
  // grows to 5; a joined one starts at 2 as well.
  return state ? Place(state->lastAppendAt = state->passLength, tween) : *this;
}

Sequence Sequence::Join(const Tween& tween) const { return state ? Place(state->lastAppendAt, tween) : *this; }

Sequence Sequence::Insert(float seconds, const Tween& tween) const { return Place(seconds, tween); }

Sequence Sequence::AppendInterval(float seconds) const {
  // The gap counts as the last thing appended, so a Join after it starts with the gap.
  if (state) state->passLength = (state->lastAppendAt = state->passLength) + std::max(0.0f, seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  // The call has no length, so it fires at the present end without moving it.
  return state ? Append(DelayedCall(state->life, 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float seconds, Action action) const {
  return state ? Insert(seconds, DelayedCall(state->life, 0, std::move(action))) : *this;
}

}  // namespace Pelmar::Engine
