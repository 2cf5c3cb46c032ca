#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Bend.h"

namespace Pelmar::Engine {

/// Everything about one camera's look at the world.
struct View {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Mat4 worldToClip{1};
  Bend bend;
  Atmosphere atmosphere;
  /// How far ahead shadows reach; 0 for none.
  float shadowDistance = 0;
  /// When the radius isn't 0, shadows fall only in the ball this far ahead, as sharp as `shadowDistance` makes them.
  float shadowAhead = 0;
  float shadowRadius = 0;

  Vec3 Right() const { return rotation * kRight; }
  Vec3 Up() const { return rotation * kUp; }
  Vec3 Forward() const { return rotation * kForward; }
};

}  // namespace Pelmar::Engine
