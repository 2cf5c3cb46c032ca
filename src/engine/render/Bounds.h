#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// An axis-aligned box, empty until it is given a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  /// The box round this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const {
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] * 0.5f);
    return {center - reach, center + reach};
  }
};

}  // namespace Pelmar::Engine
