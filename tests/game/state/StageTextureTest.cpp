#include <gtest/gtest.h>

#include "engine/assets/AssetError.h"
#include "engine/render/Texture.h"
#include "game/state/catalogues/Descriptors.h"

namespace Pelmar {
namespace {

using namespace Core;

// The catalogues hold every stage of every item from the start: only the pictures that are drawn are decoded.
TEST(StageTextureTest, IsDecodedOnlyWhenNeededAndThenAsTheFileHasIt) {
  Image palette(8, 2);
  for (std::size_t at = 0; at < palette.pixels.size(); ++at) palette.pixels[at] = static_cast<std::uint8_t>(at * 7);
  const TexturePtr texture = StageTexture(palette.EncodePng(), "palette");
  EXPECT_TRUE(texture->IsUnread());
  EXPECT_EQ(std::pair(texture->Width(), texture->Height()), std::pair(8, 2));
  EXPECT_EQ(texture->Copy(), palette);

  try {
    StageTexture("not a picture", "models/damaged.png");
    ADD_FAILURE() << "a damaged file was taken";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("models/damaged.png"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace Pelmar
