/*
 * Pairs an origin with a unit direction, so the distance passed to At is a true length.
 */
#pragma once

#include "engine/core/Math.h"

namespace Pelmar::Engine {

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin{0};
  /// Of length 1.
  Vec3 direction{0, 0, 1};
};

}  // namespace Pelmar::Engine
