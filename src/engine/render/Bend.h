#pragma once

#include "engine/render/Bounds.h"

namespace Pelmar::Engine {

/// The curve that is put into the world as it is drawn: things move by the square of their distance from the pivot.
struct Bend {
  Vec3 Apply(Vec3 point) const {
    const Vec3 away = point - pivot;
    return point + Shift(away.x * away.x, away.z * away.z);
  }
  /// A box round everything that the box bends into.
  Bounds Apply(const Bounds& box) const;

  Vec3 pivot{0};
  /// Units moved per square unit of distance. x: up, by distance along z; y: right, by distance along z; z: up, by
  /// distance along x.
  Vec3 curvature{0};

 private:
  Vec3 Shift(float acrossSquared, float alongSquared) const {
    return {curvature.y * alongSquared, curvature.x * alongSquared + curvature.z * acrossSquared, 0};
  }
};

}  // namespace Pelmar::Engine
