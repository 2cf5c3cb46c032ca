#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/scene/Transform.h"

namespace Pelmar::Engine {

/// Where a flat thing lies on the screen: its transform, seen from the front without perspective.
struct Placement {
  static Placement Of(const glm::mat4& matrix) { return {{Vec2(matrix[0]), Vec2(matrix[1])}, Vec2(matrix[3])}; }
  /// In the parent's space.
  static Placement LocalOf(const Transform& transform) {
    return Of(Math::Compose(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()));
  }

  Vec2 ToScreen(Vec2 local) const { return basis * local + origin; }
  /// None when it is seen edge on, or has no size.
  std::optional<Vec2> ToLocal(Vec2 point) const {
    if (std::abs(glm::determinant(basis)) < 1e-10f) return std::nullopt;
    return glm::inverse(basis) * (point - origin);
  }
  Rect BoundsOf(const Rect& local) const {
    const Vec2 reach = (glm::abs(basis[0] * local.Width()) + glm::abs(basis[1] * local.Height())) / 2.0f;
    const Vec2 center = ToScreen(local.Center());
    return {center - reach, center + reach};
  }
  bool IsUpright() const { return std::abs(basis[0].y) + std::abs(basis[1].x) < 1e-5f; }

  glm::mat2 basis{1};
  Vec2 origin;
};

}  // namespace Pelmar::Engine
