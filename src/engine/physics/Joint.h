// Ties the Rigidbody on this object to another, or to the world. The pose in which it wakes is its pose at rest.
// Angles are in degrees. Joined bodies pass through each other.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class Rigidbody;

namespace Sim {
class Link;
}

class Joint : public Component {
 public:
  struct Limits {
    float min = 0;
    float max = 0;
  };

  Joint();
  ~Joint() override;

  /// How far it has turned about the axis, as of the last step.
  float Angle() const { return angle; }

  /// Empty for the world.
  Ref<Rigidbody> connectedBody;
  /// In the object's space.
  Vec3 anchor{0};
  Vec3 axis = kRight;

 protected:
  void OnAttached() override;

 private:
  friend class PhysicsSystem;

  virtual void Configure(Sim::Link& made) const = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Null while it has nothing to hold.
  Sim::Link* BeginStep();

  Ref<Rigidbody> body;
  bool toWorld = true;
  std::unique_ptr<Sim::Link> link;
  Vec3 connectedAnchor{0};
  Quat connectedFrame = kNoRotation;
  float angle = 0;
};

/// Turns about the axis only.
class HingeJoint : public Joint {
 public:
  struct Spring {
    float spring = 0;  ///< Torque for each radian.
    float damper = 0;
    float targetPosition = 0;
  };

  Limits limits{-180, 180};
  bool useLimits = false;
  Spring spring;

 private:
  void Configure(Sim::Link& made) const override;
};

/// A ball joint whose turning can be limited and whose anchor can be let slide.
class ConfigurableJoint : public Joint {
 public:
  /// About the axis; none is free.
  std::optional<Limits> twist;
  /// Away from the axis; none is free.
  std::optional<float> swing;
  /// Along the axis, and the two directions across it.
  glm::bvec3 slides{false};

 private:
  void Configure(Sim::Link& made) const override;
};

}  // namespace Pelmar::Engine
