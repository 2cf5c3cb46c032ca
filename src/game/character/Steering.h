// Turns the joystick into one steering value, once a physics step. Positive steers right; 1 is a firm turn.
#pragma once

#include <glm/vec2.hpp>

namespace Pelmar::Core {

class Steering {
 public:
  /// Where the joystick sits against the rider, in pixels.
  struct Placement {
    float joystickX = 0;
    float characterX = 0;
    float screenWidth = 0;
  };

  /// The finger has just come down or gone up.
  void Grab(const Placement& placement);
  void Hold(const Placement& placement, float seconds);
  /// Lets go: the value fades, swings a little to the other side, and dies away.
  void Release();
  /// Back to straight ahead; the tuning stays.
  void Reset();

  float value = 0;
  float turnSpeedModifier = 1;
  glm::vec2 jposRaw{0, 0};  ///< The knob's deflection.
  float timePressed = 0;

  float timePressedMultuiplier = 0.3f;
  float yUpModifier = 1.3f;
  float yDownModifier = 0.5f;
  float timePressedBrakeMultiplier = 0.4f;
  float timePressedDelayTime = 0.7f;
  float maxKnobXWeight = 0.5f;
  /// The share of the screen's width at which the joystick's place has its full weight.
  float def_joy_deltaxMImpact = 0.2f;
  float def_maxJoystickXposWeight = 0.7f;

 private:
  void Steer(const Placement& placement);
  float PositionWeight(const Placement& placement) const;
  float HoldFactor() const;
  void Scale(float factor);

  bool endTouchEase = false;
  bool endTouchEaseInComplete = false;
  bool endTouchEaseOutComplete = false;
  float endTouchEaseTargetValue = 0;
};

}  // namespace Pelmar::Core
