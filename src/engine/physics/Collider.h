// The shapes that touch. A collider belongs to the nearest Rigidbody on or above its object; without one it is
// scenery, which may still be moved. Sizes are in the object's space, and every field may change at any time.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class Rigidbody;

namespace Sim {
struct Fixture;
class Shape;
}  // namespace Sim

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// Null for scenery.
  Rigidbody* AttachedBody() const;
  /// The other collider, whenever either of the two is a trigger.
  Stream<Ref<Collider>> TriggerEntered() { return triggerEntered; }
  /// The corners of the box around it, in the world.
  std::pair<Vec3, Vec3> WorldBounds();

  Vec3 center{0};
  /// A trigger stops nothing. It meets any collider, as long as one of the two has a body.
  bool isTrigger = false;
  /// Off for the parts of a ragdoll, so that a rider counts once.
  bool setsOffTriggers = true;
  PhysicsMaterial material;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;

  /// Changes whenever the shape does.
  virtual Vec3 Measures() const = 0;
  virtual Sim::Shape MakeShape(Vec3 scale) const = 0;

  void Bind();
  void Refresh();

  std::unique_ptr<Sim::Fixture> fixture;
  Subject<Ref<Collider>> triggerEntered;
  Ref<Rigidbody> body;
  const GameObject* boundUnder = nullptr;
  bool simulated = false;
  bool shaped = false;
  std::uint32_t placedVersion = 0;
  Vec3 placedCenter{0};
  Vec3 shapedMeasures{0};
  Vec3 shapedScale{0};
  Vec3 positionInBody{0};
  Quat rotationInBody = kNoRotation;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

 private:
  Vec3 Measures() const override { return size; }
  Sim::Shape MakeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 private:
  Vec3 Measures() const override { return Vec3(radius); }
  Sim::Shape MakeShape(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  float radius = 0.5f;
  /// With both caps.
  float height = 2;
  Axis direction = Axis::Y;

 private:
  Vec3 Measures() const override { return {radius, height, static_cast<float>(direction)}; }
  Sim::Shape MakeShape(Vec3 scale) const override;
};

/// For ramps, humps and banks. Every triangle is looked at, so keep them few.
class MeshCollider : public Collider {
 public:
  /// The smallest convex shape around the points.
  void SetHull(std::vector<Vec3> corners) { SetMesh(std::move(corners), {}); }
  /// Three indices for each triangle.
  void SetMesh(std::vector<Vec3> corners, std::vector<std::uint32_t> indices);

 private:
  Vec3 Measures() const override { return Vec3(static_cast<float>(edits)); }
  Sim::Shape MakeShape(Vec3 scale) const override;

  std::vector<Vec3> points;
  std::vector<std::uint32_t> triangles;
  int edits = 0;
};

/// A solid contact, as the component that is told sees it.
struct Collision {
  Collider& collider;  ///< The other one.
  Vec3 point;
  Vec3 normal;            ///< Away from the other.
  Vec3 impulse;           ///< What this side received in the step.
  Vec3 relativeVelocity;  ///< Of this side against the other, before they met.

  GameObject& Object() const { return collider.Object(); }
};

}  // namespace Pelmar::Engine
