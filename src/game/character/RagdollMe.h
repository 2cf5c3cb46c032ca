#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class Rigidbody;
}
class SnowTrail;

namespace Core {

/// Turns what the rider's body touches into a crash or a loss of balance.
class RagdollMe : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Rigidbody> RGBD;
  /// May be empty.
  Ref<SnowTrail> crashTrail;
  bool triggeredDeath = false;

 private:
  Routine CrashPush(Vec3 impulse);
};

}  // namespace Core
}  // namespace Pelmar
