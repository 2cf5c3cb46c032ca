/*
 * Runs a small state machine in each update: a finished pan returns to Possible, a free gesture
 * looks for a touch it accepts, and the followed touch drives the next state. Enter makes every
 * change and tells the subscribers, also when Executing repeats.
 */
#include "engine/ui/gestures/PanGesture.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace Pelmar::Engine {

// Judges by where the finger landed, not where it is now, which matters for one taken up late.
bool PanGesture::Accepts(const Touch& candidate) {
  UiSystem& ui = UiSystem::Get();
  const bool isFresh = passesThroughGraphics ? !candidate.IsOver() : candidate.phase == TouchPhase::Began;
  if (!isFresh || ui.IsLocked() || !Rectangle().Contains(candidate.startPosition)) return false;
  const DisplayList list = ui.Collect();
  Graphic* hit = list.Raycast(candidate.startPosition);
  if (!hit) return true;
  if (passesThroughGraphics) return !PointerRouter::PressHandlerFor(hit->Object()) || list.IsBehind(*hit, Object());
  // A graphic of its own subtree, or one drawn behind its object, doesn't block the pan.
  return hit->Object().IsUnder(Object()) || list.IsBehind(*hit, Object());
}

void PanGesture::Update() {
  const Input& input = World::Get<Input>();
  // Comes first, so Ended or Failed lasts until the next update and a new finger can be taken up
  // at once.
  if (state == GestureState::Ended || state == GestureState::Failed) Enter(GestureState::Possible);
  for (const Touch& candidate : input.Touches()) {
    if (isFollowing || !Accepts(candidate)) continue;
    isFollowing = true;
    touch = candidate;
  }
  if (isFollowing) Follow(input.FindTouch(touch.finger));
}

void PanGesture::Follow(const Touch* current) {
  if (current) touch = *current;
  if (!current || touch.IsOver()) {
    isFollowing = false;
    // A finger lifted before the threshold changes no state. One that vanished keeps its last
    // phase, which isn't Ended, so the pan fails.
    if (state != GestureState::Possible)
      Enter(touch.phase == TouchPhase::Ended ? GestureState::Ended : GestureState::Failed);
  } else if (state == GestureState::Possible) {
    // Began gives way to Executing in the next update even if the finger rests; after that only
    // movement reports.
    if (glm::distance(touch.position, touch.startPosition) >= threshold) Enter(GestureState::Began);
  } else if (state == GestureState::Began || touch.delta != Vec2(0)) {
    Enter(GestureState::Executing);
  }
}

void PanGesture::Enter(GestureState next) {
  state = next;
  updated.OnNext(this);
}

void PanGesture::OnDisable() {
  isFollowing = false;
  if (state != GestureState::Possible) Enter(GestureState::Possible);
}

}  // namespace Pelmar::Engine
