#include "engine/render/draw/ShadowVolume.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Pelmar::Engine {
namespace {

constexpr float kCenterShare = 0.45f;
/// How far towards the sun a thing may stand and still cast into the ball, in radii.
constexpr float kCasterReach = 2.5f;

}  // namespace

ShadowVolume::ShadowVolume(const View& view, int usualMapSize)
    : center(view.position + view.Forward() * (view.shadowDistance * kCenterShare)),
      radius(view.shadowDistance * (1 - kCenterShare)),
      mapSize(usualMapSize),
      texel(2 * radius / static_cast<float>(mapSize)) {
  if (radius <= 0) return;
  if (view.shadowRadius > 0) {
    // The same texels over a smaller ball: an even count keeps its edges on them too.
    center = view.position + view.Forward() * view.shadowAhead;
    mapSize = 2 * std::max(1, static_cast<int>(std::ceil(view.shadowRadius / texel)));
    radius = static_cast<float>(mapSize) * texel / 2;
  }
  const Vec3 shine = -glm::normalize(view.atmosphere.towardsSun);
  const Mat4 toSun = glm::lookAt(Vec3(0), shine, std::abs(shine.z) < 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
  // Moving by whole texels keeps the shadows' edges from crawling.
  const Vec3 middle = glm::round(Vec3(toSun * Vec4(center, 1)) / texel) * texel;
  worldToClip = glm::ortho(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                           middle.z - radius * kCasterReach, middle.z + radius) *
                toSun;
}

bool ShadowVolume::Reaches(const Bounds& box) const {
  return !box.Empty() && glm::distance(glm::clamp(center, box.min, box.max), center) < radius;
}

}  // namespace Pelmar::Engine
