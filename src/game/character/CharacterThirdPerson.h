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
  static constexpr float kWidestHeading = 65;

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
  float velocityToGroundTangentWeight = 0;
  float airSpeed = 6;
  float airControl = 2;
  float maxVerticalVelocityOnGround = 3;
  /// Set by the ground check.
  bool onGround = true;

 protected:
  void FixedUpdate() override;
  virtual void Rotate();

 private:
  void MoveFixed();
  void GroundCheck();

  float turnRate = 0;
  Vec3 groundNormal = kUp;
  float groundDistance = 0;
};

}  // namespace Pelmar
