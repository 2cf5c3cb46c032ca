/*
 * Adds up two sources, the joystick's place relative to the rider, amplified by how long it is
 * held, and the knob's deflection, and clamps the sum to between -5 and 5. `Release` unwinds the
 * value one step per call through three phases, so it has to be called repeatedly until the value
 * has died away. A new touch ends the unwinding, because `Steer` clears `endTouchEase`.
 */
#include "game/character/Steering.h"

#include <algorithm>
#include <cmath>

namespace Pelmar::Core {
namespace {

constexpr float kMostSteering = 5;
constexpr float kMostHoldFactor = 5;
/// Keeps both powers of the hold factor finite; it has long since settled by then.
constexpr float kLongestHold = 60;
/// With this impact only the half of the screen that the joystick is in counts.
constexpr float kHalvesOnlyImpact = 0.6f;

constexpr float kNearlyStraight = 0.07f;
constexpr float kWidestCounterSwing = 0.4f;
constexpr float kFadeIn = 0.85f;
constexpr float kCounterSwing = 1.08f;
constexpr float kFadeOut = 0.9f;

}  // namespace

void Steering::Grab(const Placement& placement) {
  timePressed = 0;
  Steer(placement);
}

void Steering::Hold(const Placement& placement, float seconds) {
  timePressed += seconds;
  Steer(placement);
}

void Steering::Steer(const Placement& placement) {
  endTouchEase = false;
  float steering = PositionWeight(placement) * HoldFactor() + maxKnobXWeight * jposRaw.x;
  // With the default tuning a knob at y = 0.5 leaves 1 - 0.5 * 1.3 = 0.35 of the steering, while y
  // = -0.5 raises it to 1.25 times.
  steering *= 1 - jposRaw.y * (jposRaw.y > 0 ? yUpModifier : yDownModifier);
  value = std::clamp(steering, -kMostSteering, kMostSteering);
  turnSpeedModifier = std::abs(value);
}

float Steering::PositionWeight(const Placement& placement) const {
  if (def_joy_deltaxMImpact == kHalvesOnlyImpact) {
    return placement.joystickX > placement.screenWidth / 2 ? def_maxJoystickXposWeight : -def_maxJoystickXposWeight;
  }
  const float offset = placement.joystickX - placement.characterX;
  const float span = def_joy_deltaxMImpact * placement.screenWidth;
  // On a screen 1000 pixels wide the default span is 200, so an offset of 100 weighs 0.7 * 0.5 =
  // 0.35, and from 200 on it stays at 0.7. Without a positive span the division is skipped.
  return def_maxJoystickXposWeight * std::clamp(span > 0 ? offset / span : offset, -1.f, 1.f);
}

float Steering::HoldFactor() const {
  const double held = std::min(timePressed, kLongestHold);
  const double braked = std::max(0.0, held - timePressedDelayTime);
  // The second power starts after the delay but grows faster, so the factor rises and then falls
  // back. With the default tuning it is 1 at first, peaks at about 1.23 after 0.7 seconds, and is
  // held at 1 from about 2.8 seconds on.
  const double factor = std::exp(held * timePressedMultuiplier) + 1 - std::exp(braked * timePressedBrakeMultiplier);
  return static_cast<float>(std::clamp<double>(factor, 1, kMostHoldFactor));
}

void Steering::Release() {
  timePressed = 0;
  const float size = std::abs(value);
  if (!endTouchEase) {
    endTouchEase = true;
    endTouchEaseInComplete = endTouchEaseOutComplete = false;
    // Fixed once per release: letting go at 0.9 aims for a counter swing of 0.3, letting go at 3
    // for the limit of 0.4.
    endTouchEaseTargetValue = std::min(size / 3, kWidestCounterSwing);
  }
  if (!endTouchEaseInComplete) {
    if (size > kNearlyStraight) return Scale(kFadeIn);
    endTouchEaseInComplete = true;
    // Scaling can't change a sign, so the swing to the other side needs this flip, made while the
    // value is too small for a visible jump.
    value = -value;
    jposRaw = -jposRaw;
  } else if (!endTouchEaseOutComplete) {
    if (size < endTouchEaseTargetValue) return Scale(kCounterSwing);
    endTouchEaseOutComplete = true;
  } else {
    Scale(kFadeOut);
  }
}

void Steering::Scale(float factor) {
  value *= factor;
  jposRaw *= factor;
  turnSpeedModifier *= factor;
}

void Steering::Reset() {
  value = timePressed = 0;
  turnSpeedModifier = 1;
  jposRaw = {0, 0};
  endTouchEase = false;
}

}  // namespace Pelmar::Core
