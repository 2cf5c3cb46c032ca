/*
 * Turns a pan on the parent object into a deflection. Each gesture update runs through Follow,
 * which works out the pull, and Show, which stores it and moves the knob.
 */
#include "engine/ui/gestures/Joystick.h"

#include "engine/ui/Modifiers.h"

namespace Pelmar::Engine {

PanGesture& Joystick::Pan() {
  if (!pan) {
    GameObject* area = Object().Parent();
    if (!area) throw std::logic_error("A joystick needs a parent to take its touches");
    pan = &area->GetOrAdd<PanGesture>();
    // With no distance to cover, the pan begins in the same update that takes up the finger.
    pan->threshold = 0;
    pan->passesThroughGraphics = true;
  }
  return *pan;
}

void Joystick::OnEnable() {
  Pan().SetEnabled(true);
  Pan().StateUpdated().Subscribe(UntilDisabled(), [this](const Ref<PanGesture>& gesture) { Follow(*gesture); });
  Show({}, false);
}

void Joystick::OnDisable() {
  if (pan) pan->SetEnabled(false);
  // Read after the pan is off: if that already brought the stick to rest, no second zero goes out.
  const bool wasDeflected = value != Vec2(0);
  Show({}, false);
  if (wasDeflected) moved.OnNext(value);
}

void Joystick::Follow(const PanGesture& gesture) {
  if (gesture.State() == GestureState::Began) Object().SetPosition({gesture.StartFocus(), 0});
  const bool held = gesture.State() == GestureState::Began || gesture.State() == GestureState::Executing;
  // The end of the pan has already sent a zero, so the return to Possible stays silent.
  const bool wasAtRest = gesture.State() == GestureState::Possible && value == Vec2(0);
  const Vec2 pull = held ? gesture.Focus() - gesture.StartFocus() : Vec2(0);
  // With a reach of 80, a pull of (30, 40) gives (0.375, 0.5), while (120, 160) is 200 long and
  // gives (0.6, 0.8), a length of 1.
  Show(pull / std::max(reach, glm::length(pull)), held);
  if (!wasAtRest) moved.OnNext(value);
}

void Joystick::Show(Vec2 deflection, bool held) {
  value = deflection;
  if (knob) knob->SetAnchoredPosition(value * reach);
  if (auto* group = Object().Get<CanvasGroup>()) group->alpha = held ? 1 : 0;
}

}  // namespace Pelmar::Engine
