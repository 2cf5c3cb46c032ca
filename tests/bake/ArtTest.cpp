/*
 * Writes small SVG files into a temporary folder, reads them as a Drawing and checks the rendered
 * tiles or the error. A separate test looks for pictures in the baked content, which must have
 * been baked beforehand.
 */
#include <gmock/gmock.h>

#include "bake/art/Drawing.h"
#include "bake/core/Step.h"
#include "base/Files.h"
#include "support/TempFolder.h"

namespace Pelmar::Bake {
namespace {

class ArtTest : public testing::Test {
 protected:
  // The attributes go into the svg tag itself and the body between its tags, so a test states only
  // what matters to it.
  Drawing Read(const std::string& attributes, const std::string& body) {
    Files::Save(folder / "shared/style.svg", "<svg></svg>");
    Files::Save(folder / "shared/bits.svg", R"(<svg><rect id="bit" width="2" height="2" fill="red"/></svg>)");
    Files::Save(folder / "a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" )" + attributes +
                                      ">" + body + "</svg>");
    return Drawing::Read(folder / "a.svg", folder / "shared");
  }

  Testing::TempFolder folder;
};

TEST_F(ArtTest, DrawsSharedPiecesIntoTilesWithoutDarkFringes) {
  const auto tiles =
      Read(R"(data-uses="bits" data-tiles="2" data-pixels-per-unit="3")", R"(<use href="#bit" x="4"/>)").Render();
  ASSERT_EQ(tiles.size(), 2u);
  // 8 by 4 units at 3 pixels each give 24 by 12 pixels, split into two tiles 12 wide. The square
  // at x 4 therefore starts the second tile.
  EXPECT_EQ(tiles[1].width, 12);
  EXPECT_EQ(tiles[1].At(0, 0), Image::Pixel(255, 0, 0, 255));
  // Fully transparent, yet red: an empty pixel takes the colour of the shape, so that smoothing
  // across the edge mixes in no black.
  EXPECT_EQ(tiles[0].At(0, 11), Image::Pixel(255, 0, 0, 0));
}

// The message must name the drawing, since otherwise nobody could tell which of many files to
// correct.
TEST_F(ArtTest, RefusesBadInstructionsByFileName) {
  for (const char* attribute : {R"(data-border="1 2")", R"(data-tiles="0")", R"(data-pixels-per-unit="big")"}) {
    EXPECT_THAT([&] { Read(attribute, ""); }, testing::ThrowsMessage<Error>(testing::HasSubstr("a.svg"))) << attribute;
  }
}

TEST(BakedArt, HasThePicturesThatAreLookedUpByCode) {
  const std::filesystem::path art = Files::BakedContentFolder() / "builtin/art";
  for (const std::string code : {"LIVES", "PRESENT_FREE", "REWARD_LOCKED", "REWARD_CLAIMED", "COINS_WON", "GEMS_WON",
                                 "CURRENCY_PILE_OF_COINS", "CURRENCY_PILE_OF_GEMS"}) {
    EXPECT_TRUE(exists(art / "portraits" / (code + ".png"))) << code;
  }
  for (const std::string name : {"coins", "gems", "gems_blueborder", "exp", "lives"}) {
    EXPECT_TRUE(exists(art / "currency" / (name + ".png"))) << name;
  }
}

}  // namespace
}  // namespace Pelmar::Bake
