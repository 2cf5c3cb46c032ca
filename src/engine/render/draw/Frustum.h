#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace Pelmar::Engine {

/// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      const auto side = static_cast<std::size_t>(axis) * 2;
      planes[side] = rows[3] + rows[axis];
      planes[side + 1] = rows[3] - rows[axis];
    }
  }

  /// May say yes to a box just outside a corner.
  bool Touches(const Bounds& box) const {
    if (box.Empty()) return false;
    for (const Vec4& plane : planes) {
      const Vec3 innermost = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
      if (glm::dot(plane, Vec4(innermost, 1)) < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace Pelmar::Engine
