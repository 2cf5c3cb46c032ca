/*
 * Moves loose props by physics impulses, by rotation worked out from other objects, and by trigger
 * contacts.
 */
#include "game/run/props/LooseProps.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/Logger.h"

namespace Pelmar {

void BeachBall::Start() {
  rgbd = Object().Get<Rigidbody>();
  Object().Rotate({0, Random::Range(-Arc / 2, Arc / 2), 0});
  rgbd->AddForce(Object().Forward() * InitialForce, ForceMode::Impulse);
}

void BeachBall::OnCollisionEnter(const Collision&) {
  if (rgbd) rgbd->AddForce(Object().Forward() * AdditionalForce, ForceMode::Impulse);
}

void Rolling::LateUpdate() {
  const Vec3 now = Object().Position();
  // Distance over radius is the angle in radians: 1 unit at radius 2 turns the ball by about 28.6
  // degrees. The first frame only stores the position.
  if (last) Object().Rotate({glm::distance(*last, now) / radius * Math::kRadToDeg, 0, 0});
  last = now;
}

void HingeJointTarget::Update() {
  constexpr float kMargin = 5;
  if (!hj || !(x || y || z)) return;
  float angle = target->LocalEulerAngles()[x ? 0 : y ? 1 : 2];
  // Gives angles past the half turn a negative sign, to compare with the hinge limits: 350 becomes
  // -10.
  if (angle > 180) angle -= 360;
  if (invert) angle = -angle;
  // Limits of -30 and 30 hold the target between -25 and 25.
  hj->spring.targetPosition = std::min(std::max(angle, hj->limits.min + kMargin), hj->limits.max - kMargin);
}

void KinematicTrigger::OnTriggerEnter(Collider&) {
  Logger::Log(this, "triggerenter");
  RigidbodytToAffect->isKinematic = false;
}

void MetorScript::OnTriggerEnter(Collider&) { SetLanded(true); }

void MetorScript::Reset() { SetLanded(false); }

void MetorScript::SetLanded(bool landed) {
  explosion->SetActive(landed);
  // Solid after landing and a trigger again after Reset, so that it can be set off anew.
  Object().Get<Collider>()->isTrigger = !landed;
}

}  // namespace Pelmar
