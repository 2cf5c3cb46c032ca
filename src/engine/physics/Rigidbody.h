// Lets the physics move an object, with the colliders on and below it. Setting the object's pose teleports it.
// In FixedUpdate and contact callbacks the object is at its true pose; later in the frame it is drawn between steps.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

namespace Sim {
struct Body;
}

enum class ForceMode { Force, Impulse };

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians per second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 spin);

  /// These act in the next step, and only in that one.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// What has been added since the last step.
  Vec3 PendingImpulse() const { return impulse; }

  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;
  bool useGravity = true;
  float gravityScale = 1;
  /// Moved by its transform only. It still pushes other bodies and sets off triggers.
  bool isKinematic = false;
  bool freezeRotation = false;
  bool interpolate = true;
  /// Chains of joints need several to hold under hard blows. The most that any moving body asks for holds for all.
  int substeps = 1;
  /// Bodies that name the same object pass through each other.
  Ref<GameObject> group;

 private:
  friend class Collider;
  friend class Joint;
  friend class PhysicsSystem;

  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  void OnEnable() override;
  void OnDisable() override;

  Pose ObjectPose() const { return {Object().Position(), Object().Rotation()}; }
  void NoticeOutsideMoves();
  void Show(const Pose& pose);
  void ShowBetweenSteps(float fraction);
  void BeginStep(float seconds, Vec3 gravity);
  void EndStep();

  std::unique_ptr<Sim::Body> body;
  Pose previous;
  Pose current;
  Pose shown;
  /// As the last step left it, so that a turn made in FixedUpdate is drawn as smoothly as any other.
  Quat stepRotation = kNoRotation;
  Vec3 centreOfMass{0};  ///< Along the object's axes, in world units.
  Vec3 unitInertia{0.4f};
  bool shapeChanged = true;
  Vec3 impulse{0};
  Vec3 angularImpulse{0};
};

}  // namespace Pelmar::Engine
