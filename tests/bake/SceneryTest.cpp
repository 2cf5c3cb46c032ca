/*
 * Checks on the baked bundles that neighbouring ground pieces have the same heights along the edge
 * where they meet. Profile reads the edge of a decoded model as a map, and the test compares the
 * maps of the five kinds of ground at z = -30 and z = 30. It needs baked content to be present.
 */
#include <gmock/gmock.h>

#include "bake/core/Zip.h"
#include "base/Files.h"
#include "engine/render/Model.h"

namespace Pelmar::Bake {
namespace {

/// Height by x, along one end of a ground piece; `turn` is -1 for a piece that is turned round.
std::map<long, long> Profile(const std::string& glb, float z, float turn = 1) {
  const Engine::ModelPtr model = Engine::Model::Decode(glb, "ground");
  std::map<long, long> heights;
  for (const auto& vertex : model->nodes.at(0).mesh->vertices) {
    const glm::vec3 place = vertex.position;
    // Turning negates both x and z, a half turn about the vertical. Rounding x to tenths and
    // heights to hundredths keeps float noise out of the comparison; of vertices at the same x the
    // last one counts.
    if (std::abs(place.z * turn - z) < 0.01f) heights[std::lround(place.x * turn * 10)] = std::lround(place.y * 100);
  }
  return heights;
}

TEST(SceneryTest, GroundPiecesWithTheSameEdgeMeetWithoutAGap) {
  int mountains = 0;
  for (const auto& file : std::filesystem::directory_iterator(Files::BakedContentFolder() / "bundles")) {
    if (file.path().filename().string().find("_COMMON_DLC") == std::string::npos) continue;
    SCOPED_TRACE(file.path().filename());
    ++mountains;
    const Outputs bundle = Unzip(Files::Read(file));
    const auto ground = [&](const std::string& kind) { return bundle.at("models/ground_" + kind + ".glb"); };
    const auto low = Profile(ground("low"), 30), high = Profile(ground("high"), 30);
    EXPECT_NE(low, high);
    // At -30 a piece must fit what comes before it, at 30 what follows: rise starts low and ends
    // high, fall the reverse.
    for (const char* kind : {"low", "rise", "river"}) EXPECT_EQ(Profile(ground(kind), -30), low) << kind;
    for (const char* kind : {"fall", "river"}) EXPECT_EQ(Profile(ground(kind), 30), low) << kind;
    for (const char* kind : {"high", "fall"}) EXPECT_EQ(Profile(ground(kind), -30), high) << kind;
    EXPECT_EQ(Profile(ground("rise"), 30), high);
    EXPECT_EQ(Profile(ground("low"), 30, -1), low);
    EXPECT_EQ(Profile(ground("high"), 30, -1), high);
  }
  // Without the count, a folder with no matching bundle would pass.
  EXPECT_EQ(mountains, 3);
}

}  // namespace
}  // namespace Pelmar::Bake
