/*
 * Paints a white disc on the first call of `SoftDot` and returns that same texture from then on.
 */
#include "engine/render/particles/SoftDot.h"

#include "engine/core/Math.h"

namespace Pelmar::Engine {
namespace {

Image DrawDot() {
  constexpr int kSide = 32;
  Image image(kSide, kSide);
  std::ranges::fill(image.pixels, 255);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float away = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
      // Full up to half the radius and gone at 0.95, so no hard edge shows.
      image.At(x, y)[3] = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.5f, 0.95f, away)));
    }
  }
  return image;
}

}  // namespace

const TexturePtr& SoftDot() {
  static const TexturePtr kDot = std::make_shared<Texture>(DrawDot());
  return kDot;
}

}  // namespace Pelmar::Engine
