#include <gtest/gtest.h>

#include "engine/render/draw/FloorPattern.h"

namespace Pelmar::Engine {
namespace {

// Drawn unfiltered, each texel of the ground's shade must be what filtering the pattern gives at its centre, or the
// ground's drifts would shift by half a texel and break at the tile's edges.
TEST(FloorPattern, TheGroundsShadeIsThePatternFilteredAtEachTexelsCentreAcrossTheTilesEdges) {
  struct Case {
    glm::ivec2 bright;
    glm::ivec2 texel;
    int shade;
  };
  const Case cases[] = {
      {{1, 1}, {2, 2}, 113}, {{1, 1}, {3, 3}, 113}, {{1, 1}, {3, 2}, 113}, {{1, 1}, {1, 1}, 13}, {{1, 1}, {4, 2}, 38},
      {{1, 1}, {0, 0}, 0},   {{0, 0}, {0, 0}, 113}, {{0, 0}, {7, 7}, 13},  {{0, 0}, {7, 0}, 38},
  };
  for (const auto& [bright, texel, shade] : cases) {
    Image pattern(4, 4);
    pattern.At(bright.x, bright.y)[0] = 200;
    const std::vector<std::uint8_t> magnified = MagnifiedGroundShade(pattern, 2);
    ASSERT_EQ(magnified.size(), 64u);
    EXPECT_EQ(magnified[texel.y * 8 + texel.x], shade) << bright.x << bright.y << " at " << texel.x << texel.y;
  }
}

}  // namespace
}  // namespace Pelmar::Engine
