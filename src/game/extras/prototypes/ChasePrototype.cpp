/*
 * Places a chase camera by an offset measured once at the start, and drives two monsters through
 * their rigid bodies, one by a fixed velocity and one by a sideways force.
 */
#include "game/extras/prototypes/ChasePrototype.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace Pelmar {

void TempCamScript::Start() {
  staticY = Object().Position().y;
  disVec = Target->Position() - Object().Position();
}

void TempCamScript::Update() {
  Vec3 place = crashing ? Object().Position() : Target->Position() - disVec;
  // Replaces the height from the offset, so the target's climbs and drops only tilt the view.
  place.y = staticY;
  Object().SetPosition(place);
  Object().LookAt(Target->Position());
}

void MonsterCollisionTemp::Awake() { monsterMovement = {0, 0, Random::Range(-22.f, -15.f)}; }

void MonsterCollisionTemp::FixedUpdate() { RGBD->SetVelocity(monsterMovement); }

void MonsterFollowTest::LateUpdate() {
  constexpr float kPush = 12000;
  constexpr float kTopSpeed = 14;
  const float side = glm::sign(playerTransform->Position().x - Object().Position().x);
  MonsterRG->AddForce(kRight * (side * glm::sign(MonsterRG->Object().Right().x) * kPush));
  Vec3 velocity = MonsterRG->Velocity();
  // Only x is limited, so gravity and forward motion keep their speed.
  velocity.x = std::clamp(velocity.x, -kTopSpeed, kTopSpeed);
  MonsterRG->SetVelocity(velocity);
}

}  // namespace Pelmar
