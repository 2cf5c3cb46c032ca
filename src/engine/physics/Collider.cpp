/*
 * Turns a collider's fields and its object's pose into the fixture that the simulation tests.
 * PhysicsSystem calls Bind and then Refresh when the collider enters the simulation, and Refresh
 * again at every step. Refresh compares the subclass's Measures with the last ones and calls
 * MakeShape only after a change. It also keeps the collider's pose relative to its body, from
 * which the mass is fitted and the fixture placed in the body.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/sim/Body.h"
#include "engine/physics/sim/Convert.h"

namespace Pelmar::Engine {

using Sim::FromSim;
using Sim::ToSim;

Collider::Collider() : fixture(std::make_unique<Sim::Fixture>()) { fixture->collider = this; }

Collider::~Collider() = default;

Rigidbody* Collider::AttachedBody() const {
  Rigidbody* nearest = Object().GetInParent<Rigidbody>();
  return nearest && nearest->IsActiveAndEnabled() ? nearest : nullptr;
}

std::pair<Vec3, Vec3> Collider::WorldBounds() {
  Refresh();
  return {FromSim(fixture->bounds.min), FromSim(fixture->bounds.max)};
}

void Collider::OnEnable() { World::Get<PhysicsSystem>().Add(*this); }

void Collider::OnDisable() { World::Get<PhysicsSystem>().Remove(*this); }

void Collider::Bind() {
  body = AttachedBody();
  boundUnder = Object().Parent();
  fixture->body = body ? body->body.get() : nullptr;
  // The next Refresh must get past its early return, because the pose within the new body has yet
  // to be worked out.
  shaped = false;
}

void Collider::Refresh() {
  const GameObject& owner = Object();
  fixture->layer = owner.layer;
  fixture->trigger = isTrigger;
  fixture->setsOffTriggers = setsOffTriggers;
  fixture->material = material;
  const Vec3 measures = Measures();
  const bool same = shaped && measures == shapedMeasures && center == placedCenter;
  // The exchange stands before `same` so that the version is stored even when the shape has
  // changed. Layer, trigger flag and material are copied above, so changing them needs no new
  // shape.
  if (std::exchange(placedVersion, owner.Version()) == owner.Version() && same) return;

  const Vec3 scale = owner.Scale();
  if (!same || scale != shapedScale) {
    fixture->shape = MakeShape(scale);
    shaped = true;
    shapedMeasures = measures;
    shapedScale = scale;
    placedCenter = center;
    if (body) body->shapeChanged = true;
  }
  fixture->Place(ToSim(owner.TransformPoint(center), owner.Rotation()));
  if (!body) return;
  // From local poses only, which stay exact however far down the slope the body is.
  positionInBody = center;
  rotationInBody = kNoRotation;
  // Climbs from the collider's object to just below the body. With center (0.5, 0, 0) on a part
  // scaled by 2 at local (1, 0, 0), the result is 0.5 * 2 + 1 = 2 along X.
  for (const GameObject* part = &owner; part && part != &body->Object(); part = part->Parent()) {
    positionInBody = part->LocalPosition() + part->LocalRotation() * (part->LocalScale() * positionInBody);
    rotationInBody = part->LocalRotation() * rotationInBody;
  }
  // The body's own scale comes last, without its rotation or position: the 2 above becomes 6 under
  // a body scaled by 3.
  positionInBody *= body->Object().Scale();
}

Sim::Shape BoxCollider::MakeShape(Vec3 scale) const { return Sim::Shape::Box(ToSim(glm::abs(size * scale) / 2.f)); }

Sim::Shape SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 stretch = glm::abs(scale);
  return Sim::Shape::Sphere(radius * std::max({stretch.x, stretch.y, stretch.z}));
}

Sim::Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  const Vec3 stretch = glm::abs(scale);
  const int axis = static_cast<int>(direction);
  // For Y, axis is 1 and the two across are 2 and 0. Scale (1, 3, 2) turns radius 0.5 into 1 and
  // height 2 into 6.
  const float across = std::max(stretch[(axis + 1) % 3], stretch[(axis + 2) % 3]);
  return Sim::Shape::Capsule(radius * across, height * stretch[axis], axis);
}

void MeshCollider::SetMesh(std::vector<Vec3> corners, std::vector<std::uint32_t> indices) {
  // Checked before anything is assigned, so a throw leaves the old mesh in place.
  for (const std::uint32_t index : indices) {
    if (index >= corners.size()) throw std::out_of_range(Object().Path() + ": a triangle names a missing corner");
  }
  points = std::move(corners);
  triangles = std::move(indices);
  // Measures returns this count, which is how Refresh learns that the points have changed.
  ++edits;
}

Sim::Shape MeshCollider::MakeShape(Vec3 scale) const {
  std::vector<btVector3> scaled;
  scaled.reserve(points.size());
  for (const Vec3& point : points) scaled.push_back(ToSim(point * scale));
  return triangles.empty() ? Sim::Shape::Hull(scaled) : Sim::Shape::Mesh(scaled, triangles);
}

}  // namespace Pelmar::Engine
