/*
 * Stores the local pose and derives the world pose from it on demand. Setters mark the object and
 * all below it stale through Moved, and the next read of the matrix, rotation or version calls
 * Recompute, which goes up through the parents first.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace Pelmar::Engine {

void Transform::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) Moved();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) Moved();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) Moved();
}

Quat Transform::Rotation() const {
  if (stale) Recompute();
  return worldRotation;
}

Vec3 Transform::Scale() const { return Above() ? Above()->Scale() * localScale : localScale; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(Above() ? Above()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(Above() ? glm::inverse(Above()->Rotation()) * rotation : rotation));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = Math::AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const glm::mat3 axes(Matrix());
  // A flattened matrix has no inverse.
  if (std::abs(glm::determinant(axes)) < 1e-20f) return Vec3(0);
  return glm::inverse(axes) * (world - Position());
}

std::uint32_t Transform::Version() const {
  if (stale) Recompute();
  return version;
}

const Transform* Transform::Above() const { return static_cast<const GameObject*>(this)->Parent(); }

void Transform::Moved() {
  // Whatever lies under a stale transform is stale already, as a child's Recompute refreshes its
  // parents first. So the walk can stop here.
  if (std::exchange(stale, true)) return;
  for (const auto& child : static_cast<GameObject*>(this)->children) child->Moved();
}

void Transform::Recompute() const {
  matrix = Math::Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (const Transform* above = Above()) {
    // Matrix() must come before the next line: it also brings the parent's worldRotation up to
    // date, which is then read directly.
    matrix = above->Matrix() * matrix;
    worldRotation = above->worldRotation * localRotation;
  }
  ++version;
  stale = false;
}

}  // namespace Pelmar::Engine
