// Moves the rider's body down the slope: forward along its facing, turning to the side that the control asks for.
#pragma once

#include "engine/physics/puppet/CharacterBase.h"
#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class Animator;
class ParticleSystem;
class ThirdPersonControl;
}  // namespace Engine

class CharacterThirdPerson : public CharacterBase {
 public:
  /// The heading never leaves this many degrees on either side of straight down the slope.
  static constexpr float kWidestHeading = 85;

  /// Takes an animation's own motion. Only its turn counts, at the next step: the travel is `speedModifierGE`'s.
  virtual void Move(Vec3 deltaPosition, Quat deltaRotation);

  /// Degrees right of straight down the slope.
  float Heading() const;
  /// Degrees per second, in the last step.
  float TurnRate() const { return turnRate; }
  /// As the last ground check found them.
  Vec3 GroundNormal() const { return groundNormal; }
  float GroundDistance() const { return groundDistance; }

  /// Forward speed in units per second; on the ground its square, if `velocityToGroundTangentWeight` is above 0.
  float speedModifierGE = 1;
  /// Only kept for others to read.
  Vec2 joyStickValues{0};
  float turnSpeedModifier = 1;
  /// The snow spray, paused in the air.
  Ref<ParticleSystem> trailEmitter;

  Ref<ThirdPersonControl> userControl;
  /// Its bool "isIdle" holds the body still.
  Ref<Animator> animator;
  /// Steering turns the body by 90 degrees a second, times this and `turnSpeedModifier`.
  float turnSpeed = 5;
  /// Without steering, it turns to face the control's `lookPos`, this many times as fast.
  bool lookInCameraDirection = false;
  float stationaryTurnSpeedMlp = 1;
  float velocityToGroundTangentWeight = 0;
  float airSpeed = 6;
  float airControl = 2;
  float maxVerticalVelocityOnGround = 3;
  /// The acceleration that presses it to the ground, except just after a jump.
  float stickyForce = 0;
  /// Upward speed.
  float jumpPower = 8;
  /// The share of its height that the capsule keeps in a crouch.
  float crouchCapsuleScaleMlp = 0.6f;
  /// Set by the ground check.
  bool onGround = true;

 protected:
  void FixedUpdate() override;
  virtual void Rotate();
  /// Leaves the ground, if the control asks for it.
  virtual void Jump();

 private:
  void MoveFixed();
  float AngleToTurn() const;
  void GroundCheck();
  void Crouch(bool down);

  Quat fixedDeltaRotation = kNoRotation;
  double jumpEndTime = 0;
  bool crouching = false;
  float turnRate = 0;
  Vec3 groundNormal = kUp;
  float groundDistance = 0;
};

}  // namespace Pelmar
