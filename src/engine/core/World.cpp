/*
 * Runs the one current game. Frame advances the clocks and then runs the phases in order, with the
 * due physics steps in between; each phase calls the systems in the order they were made, then the
 * hooks added by Every. Installed objects sit in `kept`, which sets their order and lifetime, and
 * in `slots`, which finds them by type.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Pelmar::Engine {
namespace {

/// After a stall the game slows down instead of jumping.
constexpr double kLongestFrame = 0.1;
/// Sums of frame times fall a hair short of whole steps.
constexpr double kStepSlack = 1e-6;

World* current = nullptr;

}  // namespace

World::World(WorldOptions worldOptions) : options(std::move(worldOptions)), random(options.seed) {
  // Throwing leaves the existing world in place, because the destructor doesn't run for an object
  // whose constructor threw.
  if (current) throw std::logic_error("there already is a world");
  current = this;
}

World::~World() {
  // By index, since a Shutdown may install something; that is then shut down as well.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (System* system = kept[i].system) Guarded([system] { system->Shutdown(); });
  }
  // Runs while the systems still exist, so these cleanups can use them.
  untilQuit.Dispose();
  for (auto& list : hooks) std::exchange(list, {});
  while (!kept.empty()) {
    // The object leaves the list and its slot before `last` destroys it, so its destructor can't
    // look itself up, and may safely change `kept`.
    const Kept last = std::move(kept.back());
    kept.pop_back();
    slots[last.slot] = nullptr;
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Frame(double realSeconds, bool draw) {
  ++frame;
  realTime += realSeconds;
  // A frame of 0.5 s adds 0.5 to realTime, but at scale 0.5 only 0.05 to gameTime.
  const double paced = std::min(realSeconds, kLongestFrame);
  realDelta = static_cast<float>(paced);
  delta = realDelta * scale;
  gameTime += paced * scale;

  for (const Phase phase : {Phase::Input, Phase::Replies, Phase::Start, Phase::RestorePoses}) Run(phase);
  RunPhysicsSteps();
  for (const Phase phase : {Phase::Interpolate, Phase::Update, Phase::Routines, Phase::Timers, Phase::Tweens,
                            Phase::Animation, Phase::LateUpdate, Phase::Layout}) {
    Run(phase);
  }
  if (draw) Run(Phase::Draw);
  Run(Phase::EndOfFrame);
  Run(Phase::Destruction);
}

void World::RunPhysicsSteps() {
  inFixedStep = true;
  // The remainder carries over: from zero, with steps of 0.02 and a game time of 0.05, two steps
  // run and 0.01 is left for the next frame.
  while (fixedTime + fixedDelta <= gameTime + kStepSlack) {
    fixedTime += fixedDelta;
    Run(Phase::FixedUpdate);
    Run(Phase::Physics);
  }
  inFixedStep = false;
}

void World::Run(Phase phase) {
  auto& list = hooks[static_cast<std::size_t>(phase)];
  // Hooks added during this run wait for the next one, while systems added meanwhile still run in
  // this one.
  const std::size_t due = list.size();
  // By index: both lists may grow meanwhile.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (System* system = kept[i].system) Guarded([&] { system->Run(phase); });
  }
  for (std::size_t i = 0; i < due; ++i) {
    // Checked right before each call, because an earlier callback may have ended this one. The
    // hook is held by pointer, so it stays put if the list grows.
    if (const Hook& hook = *list[i]; !hook.owner.Ended()) Guarded(hook.callback);
  }
  // Dropping a callback may drop something that hooks in anew, so the list is tidied first.
  std::vector<std::unique_ptr<Hook>> ended;
  for (auto& hook : list) {
    if (hook->owner.Ended()) ended.push_back(std::move(hook));
  }
  // Removes the nulls left by the moves and keeps the order of the rest. The ended hooks are
  // destroyed after this, on return.
  std::erase(list, nullptr);
}

Subscription World::Every(Phase phase, const Owner& owner, Action callback) {
  const Subscription subscription = Subscription::Within(owner);
  // With an ended owner nothing is stored, and the callback is dropped unused.
  if (subscription) {
    Current().hooks[static_cast<std::size_t>(phase)].push_back(
        std::make_unique<Hook>(Hook{subscription, std::move(callback)}));
  }
  return subscription;
}

Owner World::UntilQuit() { return Current().untilQuit; }

std::size_t World::NewSlot() {
  // Numbers are handed out once per type for the whole process, so a later world uses the same
  // ones with its own table.
  static std::size_t count = 0;
  return count++;
}

void* World::Lookup(std::size_t slot) {
  return current && slot < current->slots.size() ? current->slots[slot] : nullptr;
}

void* World::Required(void* found, const std::type_info& type) {
  if (!found) throw std::logic_error("no " + TypeName(type) + " is installed");
  return found;
}

void World::Keep(std::size_t slot, std::shared_ptr<void> object, System* system) {
  if (slot >= slots.size()) slots.resize(slot + 1);
  // The address must be that of the T the slot stands for, not of a derived class, because Find
  // casts it straight back to T. Install converts the pointer first for this reason.
  slots[slot] = object.get();
  kept.push_back({slot, std::move(object), system});
}

}  // namespace Pelmar::Engine
