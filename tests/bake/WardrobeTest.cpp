/*
 * Checks that the baked models, textures and portraits cover what the economy sells and the names
 * that riders and spectators are expected to carry. The fixture reads the economy, the model
 * catalogue and the portrait bundle; codes from the economy are then looked up in the other two.
 * Pictures are gathered as sets of their bytes, so a set's size tells how many really differ.
 * Baked content must be present.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "bake/core/Zip.h"
#include "base/Files.h"
#include "engine/render/Model.h"

namespace Pelmar::Bake {
namespace {

std::string Baked(const std::string& file) { return Files::Read(Files::BakedContentFolder() / file); }
// Gives empty text for a value that isn't a string, so an absent field doesn't throw here but
// fails in the check or lookup that uses it.
std::string Text(const Json& json) { return json.AsString().value_or(""); }
Engine::ModelPtr Load(const Json& path) { return Engine::Model::Decode(Baked("builtin/" + Text(path)), Text(path)); }

/// The entry with that code, in any list of a catalogue; null when there is none.
Json Entry(const Json& catalogue, std::string_view key, const std::string& code) {
  // The key differs between catalogues: "shortCode" for models, "itemShortcode" for portraits. The
  // first match wins, so a code used in two lists is found in just one of them.
  for (const auto& [name, list] : catalogue.Members()) {
    for (const Json& entry : list.Items()) {
      if (Text(entry[key]) == code) return entry;
    }
  }
  return {};
}

Outputs Bundle(const std::string& name) {
  for (const auto& file : std::filesystem::directory_iterator(Files::BakedContentFolder() / "bundles")) {
    // File names go on after the bundle's name, so the start is compared. The folder is walked in
    // no fixed order, so the name given must fit a single bundle.
    if (file.path().filename().string().starts_with(name)) return Unzip(Files::Read(file));
  }
  throw Error("there is no bundle " + name);
}

std::vector<std::string> Codes(const Json& goods) {
  std::vector<std::string> codes;
  for (const Json& good : goods.Items()) codes.push_back(Text(good["code"]));
  return codes;
}

class WardrobeTest : public testing::Test {
 protected:
  // Collects the bytes of an item's stage textures from two places: those its catalogue entry
  // lists, and the later stages in the descriptor bundles. Two identical pictures count once, so a
  // size of 3 means three different stages.
  std::set<std::string> StageTextures(const Json& entry) const {
    std::set<std::string> textures;
    for (const Json& file : entry["stageTextures"].Items()) textures.insert(Baked("builtin/" + Text(file)));
    for (const std::string kind : {"Characters", "GEAR", "ACCESSORIES"}) {
      const std::string name = kind + "_DESCRIPTOR_2nd3rd_DLC";
      const Outputs bundle = Bundle(name);
      const Json later = Entry(Json::Parse(bundle.at(name + ".json")), "shortCode", Text(entry["shortCode"]));
      // An item needn't be in all three bundles; those without its code add nothing.
      if (later.IsNull()) continue;
      // Counting from 0, these are the second and third stages. The first is left out here, as it
      // is expected from the catalogue entry.
      for (const int stage : {1, 2}) textures.insert(bundle.at(Text(later["stageTextures"].At(stage))));
    }
    return textures;
  }

  // Returns the different pictures under a code. A file that the list names but the bundle lacks
  // throws from at.
  std::set<std::string> Portraits(const std::string& code) const {
    const Json entry = Entry(Json::Parse(portraits.at("SHOP_PORTRAITS_DLC.json")), "itemShortcode", code);
    std::set<std::string> pictures;
    for (const Json& file : entry["itemSprites"].Items()) pictures.insert(portraits.at(Text(file)));
    return pictures;
  }

  // The fixture is built anew for each test, so these are read again each time. They are const and
  // shared by the lookups above.
  const Json economy = Json::Parse(Baked("rules/economy.json"));
  const Json catalogue = Json::Parse(Baked("builtin/models/catalogue.json"));
  const Outputs portraits = Bundle("SHOP_PORTRAITS_DLC");
};

TEST_F(WardrobeTest, EveryItemHasItsModelsAndThreeDifferentStages) {
  // Without items the loops below would check nothing and still pass.
  ASSERT_FALSE(economy["items"].Members().empty());
  for (const auto& [category, items] : economy["items"].Members()) {
    for (const std::string& code : Codes(items["goods"])) {
      SCOPED_TRACE(code);
      const Json entry = Entry(catalogue, "shortCode", code);
      ASSERT_FALSE(entry.IsNull());
      EXPECT_NO_THROW(Load(entry["model"]));
      EXPECT_NO_THROW(Load(entry["preview"]));
      EXPECT_EQ(StageTextures(entry).size(), 3u);
      EXPECT_EQ(Portraits(code).size(), 3u);
      // Only items with a slotName reach the last check, which wants one transform for each
      // character. Adding a character therefore means adding a transform to each of these items.
      if (!entry.Has("slotName")) continue;
      EXPECT_EQ(entry["MappedTRansforms"].Items().size(), catalogue["characters"].Items().size());
    }
  }
}

TEST_F(WardrobeTest, EverythingElseInTheShopHasAPortrait) {
  // Goods in these lists have no stages, so one picture is expected where wearable items need
  // three.
  for (const char* list : {"gemPacks", "coinPacks", "livesPacks", "presents"}) {
    ASSERT_FALSE(economy[list].Items().empty());
    for (const std::string& code : Codes(economy[list])) EXPECT_EQ(Portraits(code).size(), 1u) << code;
  }
  // These codes are written out here instead of being read from the economy, so a renamed one has
  // to be changed here too.
  for (const char* code : {"LIVES", "PRESENT_FREE", "REWARD_LOCKED", "REWARD_CLAIMED", "COINS_WON", "GEMS_WON",
                           "CURRENCY_PILE_OF_COINS", "CURRENCY_PILE_OF_GEMS"}) {
    EXPECT_EQ(Portraits(code).size(), 1u) << code;
  }
}

TEST_F(WardrobeTest, EveryRiderHasWhatTheGameLooksUpByName) {
  for (const Json& entry : catalogue["characters"].Items()) {
    SCOPED_TRACE(Text(entry["shortCode"]));
    const Engine::ModelPtr rider = Load(entry["model"]);
    for (const char* node :
         {"Animation Controller", "Character", "Hips", "Chest", "Head", "Tail", "Scarf", "HeadwearSlot", "EyewearSlot",
          "BackpackSlot", "Glove", "Body", "Accessory", "Ski", "Poles", "Board"}) {
      // An assertion rather than an expectation, since Body is dereferenced further down and a
      // missing node would crash the test.
      ASSERT_TRUE(rider->FindNode(node)) << node;
    }
    // The ragdoll's limbs and the replay's bones, on both sides.
    for (const std::string bone : {"UpperArm", "Forearm", "Hand", "Thigh", "Shin", "Foot", "Ear"}) {
      for (const char* side : {"_L", "_R"}) EXPECT_TRUE(rider->FindNode(bone + side)) << bone + side;
    }
    // The stage texture replaces one material's.
    EXPECT_EQ(rider->FindNode("Body")->materials.size(), 1u);
    for (const std::string shape : {"Mouth", "Blink", "Eye_Vertical", "Eye_Horizontal"}) {
      // A negative index is taken to mean that the mesh has no such shape.
      EXPECT_GE(rider->FindNode("Body")->mesh->BlendShapeIndex("Blendshape." + shape), 0) << shape;
    }
    std::set<std::string> clips;
    for (const auto& clip : rider->clips) clips.insert(clip->name);
    for (const std::string clip : {"idle", "ride", "left", "right", "air", "wave", "success", "failure"}) {
      // A rider needs each movement twice, for example "ride" and "board_ride".
      EXPECT_TRUE(clips.contains(clip) && clips.contains("board_" + clip)) << clip;
    }
  }
}

TEST_F(WardrobeTest, EverySpectatorCheersAndCanPutItsGearAway) {
  ASSERT_FALSE(catalogue["decorations"].Items().empty());
  for (const Json& path : catalogue["decorations"].Items()) {
    SCOPED_TRACE(Text(path));
    const Engine::ModelPtr spectator = Load(path);
    // The gear can be put away only if it is a node of its own, under this name.
    EXPECT_TRUE(spectator->FindNode("Accessory"));
    EXPECT_TRUE(std::ranges::any_of(spectator->clips, [](const auto& clip) { return clip->name == "cheer"; }));
  }
}

}  // namespace
}  // namespace Pelmar::Bake
