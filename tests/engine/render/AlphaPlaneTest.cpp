/*
 * Paints 40 by 30 images whose alpha comes from a formula, builds an AlphaPlane from each one's
 * pixels and width, and compares the two pixel by pixel. Just the image with alpha 255 throughout
 * may call itself opaque.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/Image.h"
#include "engine/render/AlphaPlane.h"

namespace Pelmar::Engine {
namespace {

Image Painted(int width, int height, const std::function<int(int, int)>& alphaAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, y)[3] = static_cast<std::uint8_t>(alphaAt(x, y));
  }
  return image;
}

TEST(AlphaPlane, GivesBackEveryPixelsAlphaHoweverItIsKept) {
  // The single 254 sits in the last pixel, so a scan for opacity that stops early or rounds would
  // miss it.
  const std::pair<const char*, std::function<int(int, int)>> cases[] = {
      {"opaque", [](int, int) { return 255; }},
      {"clear", [](int, int) { return 0; }},
      {"a disc with soft edges",
       [](int x, int y) { return std::clamp(900 - 4 * ((x - 20) * (x - 20) + y * y), 0, 255); }},
      {"opaque but for one pixel", [](int x, int y) { return x == 39 && y == 29 ? 254 : 255; }},
      {"noise", [](int x, int y) { return (x * 7919 + y * 104729) % 251; }},
  };
  for (const auto& [name, alphaAt] : cases) {
    const Image image = Painted(40, 30, alphaAt);
    const AlphaPlane plane(image.pixels, image.width);
    EXPECT_EQ(plane.IsOpaque(), std::string_view(name) == "opaque") << name;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x)
        ASSERT_EQ(plane.At(x, y), image.At(x, y)[3]) << name << " " << x << "," << y;
    }
    // Each point lies one step past a different edge, where alpha must read 0.
    for (const auto& [x, y] : {std::pair(-1, 0), {40, 0}, {0, -1}, {0, 30}}) EXPECT_EQ(plane.At(x, y), 0) << name;
  }
  EXPECT_EQ(AlphaPlane().At(0, 0), 0);
}

}  // namespace
}  // namespace Pelmar::Engine
