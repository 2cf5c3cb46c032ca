/*
 * Steers the tutorial's rider and reports what it runs into to GE. The movement points diagonally
 * ahead, to the side that GE's turnLeft picks, while the contact callbacks ask for new floor and
 * topple snowmen.
 */
#include "game/extras/tutorial/UserControllerThirdPersonModifiedScriptTutorial.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/extras/tutorial/TutorialSceneEngine.h"
#include "game/run/Layers.h"

namespace Pelmar {

void UserControllerThirdPersonModifiedScriptTutorial::Update() {
  constexpr float kLookDistance = 100;
  state.move = Object().TransformDirection(Math::Normalized(Vec3(GE->turnLeft ? -1 : 1, 0, 1)));
  state.lookPos = Object().Forward() * kLookDistance;
}

void UserControllerThirdPersonModifiedScriptTutorial::OnCollisionEnter(const Collision& collision) {
  if (collision.Object().tag != Tags::kSnowman) return;
  Log::Info("hight 5");
  GE->loseBalance();
}

void UserControllerThirdPersonModifiedScriptTutorial::OnTriggerEnter(Collider& other) {
  if (other.Object().tag == kNewSegmentTag) GE->EnqueueNewSegments(other.Object().LocalPosition());
  if (other.Object().tag != Tags::kSnowman) return;
  Log::Info("snowman hit");
  GE->loseBalance();
  // The snowman turns solid and is handed to physics, so that it can tumble; a later touch of it
  // arrives at OnCollisionEnter instead.
  other.isTrigger = false;
  if (Rigidbody* body = other.AttachedBody()) {
    body->useGravity = true;
    body->isKinematic = false;
    body->freezeRotation = false;
  }
}

}  // namespace Pelmar
