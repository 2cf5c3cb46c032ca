#pragma once

#include "game/framework/Game.h"

/// An early try at a rider: a ragdoll held up by forces and pushed about by keys. No scene of the game uses it.
namespace Pelmar {

namespace Engine {
class Animator;
class ConfigurableJoint;
class Rigidbody;
}  // namespace Engine

/// Rights its body by pulling its top up and its bottom down.
class CharacterUpright : public Component {
 public:
  bool overrideMAxForce = false;
  bool keepUpright = true;
  float uprightForce = 10;
  float uprightOffset = 1.45f;
  float forwardForce = 0;
  float forwardOffset = 0;
  float additionalUpwardForce = 10;
  float dampenAngularForce = 0;

 private:
  void Awake() override;
  void FixedUpdate() override;

  Ref<Rigidbody> rigidbody;
};

/// The axes push, Q and E turn, Space jumps, and L or the slash lets it fall.
class roll : public Component {
 public:
  void FallDown();
  void leftPressed() { Strafe(true); }
  void rightPressed() { Strafe(false); }
  void changeDirection();

  int jumpForce = 0;
  float speed = 0;
  float strafeForce = 100;
  /// Degrees a second.
  float rotateSpeed = 0;
  /// Either handler then swaps the side of a steady push.
  bool singleClick = false;
  /// Pushed in place of its own body.
  Ref<Rigidbody> overrdideRB;
  /// The body that is turned.
  Ref<Rigidbody> capsule;
  Ref<GameObject> fwd;
  Ref<Animator> animController;
  Ref<CharacterUpright> headUpright, hipUpright, torsoUpright;
  Ref<ConfigurableJoint> sphereConfigJoint, jointConfigJoint;

 private:
  void Start() override;
  void FixedUpdate() override;
  void Strafe(bool left);
  Vec3 SidePush(bool left) const;

  Ref<Rigidbody> rb;
  Ref<CharacterUpright> capsuleUpright;
  Ref<ConfigurableJoint> capsuleConfigJoint;
  bool moveLeft = false;
  Vec3 forceOn{0};
  bool changedDirection = true;
};

/// Fells the ragdoll when it meets a "Hitbox".
class dropPlayer : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;

  Ref<roll> playerController_script;
};

}  // namespace Pelmar
