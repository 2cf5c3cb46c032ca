/*
 * Computes the floor tile from layered noise and enlarges its ground part. Noise wraps at whole
 * cells, and the shades built on it shift their input only by whole tiles from edge to edge, which
 * keeps the tile seamless. MakeFloorPattern packs the two shades into bytes, and
 * MagnifiedGroundShade reads the red ones back, wrapping in the same way.
 */
#include "engine/render/draw/FloorPattern.h"

#include <cmath>

#include "engine/core/Math.h"

namespace Pelmar::Engine {
namespace {

constexpr int kSide = 256;

// Hashes a cell to 0 to 1, both ends included. Unsigned, because the products overflow and that is
// undefined for signed numbers.
float Scatter(int x, int y) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + 77u;
  bits = (bits ^ (bits >> 13)) * 1274126177u;
  return static_cast<float>((bits ^ (bits >> 16)) & 0xFFFF) / 0xFFFF;
}

/// 0 to 1, smooth, with this many bumps across and along the tile.
float Noise(Vec2 point, int across, int along) {
  const Vec2 scaled = glm::fract(point) * Vec2(across, along);
  const glm::ivec2 cell(scaled);
  const Vec2 share = glm::smoothstep(Vec2(0), Vec2(1), glm::fract(scaled));
  // The modulo joins the edges: with 5 across, the right neighbour of cell 4 is cell 0.
  const auto corner = [&](int x, int y) { return Scatter((cell.x + x) % across + along, (cell.y + y) % along); };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x), glm::mix(corner(0, 1), corner(1, 1), share.x),
                  share.y);
}

// At most 0.3 + 0.1 + 0.04 = 0.44, so it fits a byte once scaled by 255. The 7 and 2 in the wave
// have to be whole numbers, or the crests break at the tile's edge.
float DriftShade(Vec2 point) {
  // Wind leaves crests: a slow rise in the sun, then a short drop into shade.
  const float wave = glm::fract(point.y * 7 + point.x * 2 + Noise(point, 5, 3) * 1.5f + Noise(point, 13, 7) * 0.35f);
  const float crest = glm::smoothstep(0.0f, 0.1f, wave) * (1 - glm::smoothstep(0.1f, 0.8f, wave));
  const float patches = glm::smoothstep(0.25f, 0.75f, Noise(point, 6, 8));
  return crest * patches * 0.3f + Noise(point, 3, 4) * 0.1f + Noise(point, 64, 64) * 0.04f;
}

float IceShine(Vec2 point) {
  const Vec2 slanted(point.x + point.y, point.y);
  return glm::smoothstep(0.62f, 0.8f, Noise(slanted, 14, 2)) * 0.6f +
         glm::smoothstep(0.8f, 0.9f, Noise(slanted, 48, 5)) * 0.4f;
}

}  // namespace

Image MakeFloorPattern() {
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vec2 point = Vec2(x, y) / static_cast<float>(kSide);
      std::uint8_t* pixel = image.At(x, y);
      pixel[0] = static_cast<std::uint8_t>(DriftShade(point) * 255);
      pixel[1] = static_cast<std::uint8_t>(IceShine(point) * 255);
      pixel[3] = 255;
    }
  }
  return image;
}

std::vector<std::uint8_t> MagnifiedGroundShade(const Image& pattern, int times) {
  const int width = pattern.width * times;
  const int height = pattern.height * times;
  std::vector<std::uint8_t> shade(static_cast<std::size_t>(width) * height);
  // The tile repeats, so its edges are smoothed into the texels across them.
  const auto at = [&pattern](int x, int y) {
    return static_cast<float>(
        pattern.At((x + pattern.width) % pattern.width, (y + pattern.height) % pattern.height)[0]);
  };
  for (int y = 0; y < height; ++y) {
    // Texel centres are matched: at two times, row 0 lies at v = -0.25, a quarter of row -1 and
    // three quarters of row 0. Truncating in place of floor would give row 0 and a negative share.
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(times) - 0.5f;
    const int top = static_cast<int>(std::floor(v));
    const float down = v - static_cast<float>(top);
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(times) - 0.5f;
      const int left = static_cast<int>(std::floor(u));
      const float across = u - static_cast<float>(left);
      const float upper = glm::mix(at(left, top), at(left + 1, top), across);
      const float lower = glm::mix(at(left, top + 1), at(left + 1, top + 1), across);
      shade[static_cast<std::size_t>(y) * width + x] =
          static_cast<std::uint8_t>(std::lround(glm::mix(upper, lower, down)));
    }
  }
  return shade;
}

}  // namespace Pelmar::Engine
