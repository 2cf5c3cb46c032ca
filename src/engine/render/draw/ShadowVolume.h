#pragma once

#include "engine/render/draw/View.h"

namespace Pelmar::Engine {

/// The ball ahead of the camera in which there are shadows. They are cast in the unbent world, and bend with whatever
/// they fall on.
struct ShadowVolume {
  ShadowVolume(const View& view, int mapSize);

  bool Reaches(const Bounds& box) const;

  Vec3 center;
  /// 0 when there are no shadows.
  float radius;
  /// A texel of the shadow map, in world units.
  float texel;
  Mat4 worldToClip{1};
};

}  // namespace Pelmar::Engine
