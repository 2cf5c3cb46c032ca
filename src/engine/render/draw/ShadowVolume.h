#pragma once

#include "engine/render/draw/View.h"

namespace Pelmar::Engine {

/// The ball ahead of the camera in which there are shadows. They are cast in the unbent world, and bend with whatever
/// they fall on.
struct ShadowVolume {
  /// `usualMapSize` is that of the map for a ball that reaches from the camera.
  ShadowVolume(const View& view, int usualMapSize);

  bool Reaches(const Bounds& box) const;

  Vec3 center;
  /// 0 when there are no shadows.
  float radius;
  /// The shadow map's side, in texels.
  int mapSize;
  /// A texel of the shadow map, in world units.
  float texel;
  Mat4 worldToClip{1};
};

}  // namespace Pelmar::Engine
