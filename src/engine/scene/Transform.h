#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Pelmar::Engine {

class GameObject;

/// Where an object is: relative to its parent (local) or in the world. The other half of GameObject.
class Transform {
 public:
  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const;
  /// The product of the scales above; exact unless a turned object lies under an unevenly scaled one.
  Vec3 Scale() const;
  Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Along its own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  /// About its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Math::Euler(degrees))); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(Math::LookRotation(point - Position(), up)); }

  /// From local to world space.
  const Mat4& Matrix() const {
    if (stale) Recompute();
    return matrix;
  }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  /// Zero under a scale of zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

  /// Differs from an earlier reading when this or anything above it has moved since.
  std::uint32_t Version() const;

 private:
  friend class GameObject;

  Transform() = default;
  const Transform* Above() const;
  void Moved();
  void Recompute() const;

  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 matrix{1};
  mutable Quat worldRotation = kNoRotation;
  mutable std::uint32_t version = 0;
  mutable bool stale = true;
};

}  // namespace Pelmar::Engine
