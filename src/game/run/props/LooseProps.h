#pragma once

#include "game/run/props/RecordedObject.h"

/// Props that bounce, swing and fall.
namespace Pelmar {

namespace Engine {
class HingeJoint;
class Rigidbody;
}  // namespace Engine

/// Sets off in a random direction, and gains a little with each bounce.
class BeachBall : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;

  /// Degrees, around its facing.
  float Arc = 180;
  float InitialForce = 5;
  float AdditionalForce = 1;

 protected:
  void Start() override;

 private:
  Ref<Rigidbody> rgbd;
};

/// Turns a ball as if it rolled the way that its parent moves.
class Rolling : public Component {
 public:
  float radius = 1;

 private:
  void LateUpdate() override;

  std::optional<Vec3> last;
};

/// Makes a hinge's spring follow how another object is turned about the first chosen axis.
class HingeJointTarget : public Component {
 public:
  Ref<HingeJoint> hj;
  Ref<GameObject> target;
  bool x = false;
  bool y = false;
  bool z = false;
  bool invert = false;

 private:
  void Update() override;
};

/// A trigger that hands a body over to the physics.
class KinematicTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  Ref<Rigidbody> RigidbodytToAffect;
};

/// Falls as a trigger; at its first touch it explodes and turns solid.
class MetorScript : public RecordedObject {
 public:
  void OnTriggerEnter(Collider& other) override;
  void Reset() override;

  Ref<GameObject> flameTrail;
  Ref<GameObject> explosion;

 private:
  void SetLanded(bool landed);
};

}  // namespace Pelmar
