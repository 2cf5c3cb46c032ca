/*
 * Runs the body in fixed steps from the state of the user control. Velocity and steering use the
 * ground contact found in the step before; then the ground is probed again, and jump and crouch
 * use the new result. Turns from animations are collected in between and applied once.
 */
#include "game/character/CharacterThirdPerson.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/ThirdPersonControl.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/character/AnimatorParams.h"

namespace Pelmar {

// Wraps the angle to either side of 0, so 350 degrees becomes -10 and can be clamped evenly.
float CharacterThirdPerson::Heading() const { return Math::DeltaAngle(0, Object().EulerAngles().y); }

void CharacterThirdPerson::Move(Vec3, Quat deltaRotation) { fixedDeltaRotation *= deltaRotation; }

void CharacterThirdPerson::FixedUpdate() {
  // Stays 0 when the step ends early or the body doesn't steer.
  turnRate = 0;
  if (animator && animator->GetBool(AnimatorParams::kIsIdle)) {
    r->SetVelocity({0, r->Velocity().y, 0});  // nothing else would stop a body without friction
    return;
  }
  if (r->isKinematic) return;
  MoveFixed();
  if (fixedDeltaRotation != kNoRotation) {
    Object().SetRotation(Object().Rotation() * std::exchange(fixedDeltaRotation, kNoRotation));
  }
  Rotate();
  GroundCheck();
  Jump();
  Crouch(userControl->state.crouch && onGround);
}

void CharacterThirdPerson::MoveFixed() {
  const Vec3 before = r->Velocity();
  Vec3 velocity = Object().Forward() * speedModifierGE;
  if (!onGround) {
    // In the air the old velocity drifts towards the wish: with the default control of 2, a step
    // of 0.02 seconds covers 4 percent of the difference.
    velocity = Math::Lerp(before, userControl->state.move * airSpeed, Time::Delta() * airControl);
  } else if (velocityToGroundTangentWeight > 0) {
    velocity *= speedModifierGE;
  }
  // On the ground a bump can't throw the body up faster than the limit; in the air the vertical
  // speed is left to physics.
  velocity.y = onGround ? std::min(before.y - stickyForce * Time::Delta(), maxVerticalVelocityOnGround) : before.y;
  r->SetVelocity(velocity);
}

void CharacterThirdPerson::Rotate() {
  if (!onGround) {
    if (trailEmitter) trailEmitter->Pause();
    return;
  }
  const float angle = AngleToTurn();
  const float before = Heading();
  // With an angle of 90, a turn speed of 5, a modifier of 1 and a step of 0.02 seconds, it turns
  // by 9 degrees: from 10 to 19, but from 80 only to 85.
  const float heading =
      std::clamp(before + angle * Time::Delta() * turnSpeed * turnSpeedModifier, -kWidestHeading, kWidestHeading);
  const Vec3 angles = Object().EulerAngles();
  if (heading != before) Object().SetEulerAngles({angles.x, heading, angles.z});
  // Taken from the clamped heading, so pushing against the limit reports no turn.
  turnRate = (heading - before) / Time::Delta();
  if (trailEmitter && trailEmitter->Object().ActiveInHierarchy()) trailEmitter->Play();
}

float CharacterThirdPerson::AngleToTurn() const {
  const auto angleTo = [this](Vec3 direction) {
    const Vec3 local = Object().InverseTransformDirection(direction);
    return std::atan2(local.x, local.z) * Math::kRadToDeg;
  };
  const ThirdPersonControl::State& wish = userControl->state;
  if (wish.move != Vec3(0)) return angleTo(wish.move);
  if (!lookInCameraDirection) return 0;
  const float angle = angleTo(wish.lookPos - Object().Position());
  // The turn weakens as the target lies further round: 90 degrees give 45.9, 180 only 1.8. The
  // extra 0.01 keeps it from stalling when the target is right behind.
  return angle * (1.01f - std::abs(angle) / 180) * stationaryTurnSpeedMlp;
}

void CharacterThirdPerson::GroundCheck() {
  const std::optional<RaycastHit> ground = ProbeGround();
  // Just after a jump the ground is still within reach, and would hold it down.
  onGround = ground && Time::Now() >= jumpEndTime;
  groundNormal = ground ? ground->normal : kUp;
  groundDistance = ground ? ground->distance : airborneThreshold;
}

void CharacterThirdPerson::Jump() {
  constexpr float kTakeOffSeconds = 0.15f;
  if (!userControl->state.jump || userControl->state.crouch || !onGround) return;
  // Left true, the next step would cap the upward speed at the ground's limit and swallow the
  // jump.
  onGround = false;
  jumpEndTime = Time::Now() + kTakeOffSeconds;
  r->SetVelocity({r->Velocity().x, jumpPower, r->Velocity().z});
}

void CharacterThirdPerson::Crouch(bool down) {
  // Scales only on a change, or the capsule would shrink with every step. A height of 2 becomes
  // 1.2, and 2 again on rising.
  if (std::exchange(crouching, down) == down) return;
  const float scale = down ? crouchCapsuleScaleMlp : 1 / crouchCapsuleScaleMlp;
  capsule->height *= scale;
  capsule->center.y *= scale;
}

}  // namespace Pelmar
