#include "game/character/CharacterThirdPerson.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/ThirdPersonControl.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/character/AnimatorParams.h"

namespace Pelmar {

float CharacterThirdPerson::Heading() const { return Math::DeltaAngle(0, Object().EulerAngles().y); }

void CharacterThirdPerson::FixedUpdate() {
  turnRate = 0;
  if (animator && animator->GetBool(AnimatorParams::kIsIdle)) {
    r->SetVelocity({0, r->Velocity().y, 0});  // nothing else would stop a body without friction
    return;
  }
  if (r->isKinematic) return;
  MoveFixed();
  Rotate();
  GroundCheck();
}

void CharacterThirdPerson::MoveFixed() {
  const Vec3 before = r->Velocity();
  Vec3 velocity = Object().Forward() * speedModifierGE;
  if (!onGround) {
    velocity = Math::Lerp(before, userControl->state.move * airSpeed, Time::Delta() * airControl);
  } else if (velocityToGroundTangentWeight > 0) {
    velocity *= speedModifierGE;
  }
  velocity.y = onGround ? std::min(before.y, maxVerticalVelocityOnGround) : before.y;
  r->SetVelocity(velocity);
}

void CharacterThirdPerson::Rotate() {
  if (!onGround) {
    if (trailEmitter) trailEmitter->Pause();
    return;
  }
  const Vec3 wish = Object().InverseTransformDirection(userControl->state.move);
  const float angle = wish == Vec3(0) ? 0 : std::atan2(wish.x, wish.z) * Math::kRadToDeg;
  const float before = Heading();
  const float heading =
      std::clamp(before + angle * Time::Delta() * turnSpeed * turnSpeedModifier, -kWidestHeading, kWidestHeading);
  const Vec3 angles = Object().EulerAngles();
  if (heading != before) Object().SetEulerAngles({angles.x, heading, angles.z});
  turnRate = (heading - before) / Time::Delta();
  if (trailEmitter && trailEmitter->Object().ActiveInHierarchy()) trailEmitter->Play();
}

void CharacterThirdPerson::GroundCheck() {
  const std::optional<RaycastHit> ground = ProbeGround();
  onGround = ground.has_value();
  groundNormal = ground ? ground->normal : kUp;
  groundDistance = ground ? ground->distance : airborneThreshold;
}

}  // namespace Pelmar
