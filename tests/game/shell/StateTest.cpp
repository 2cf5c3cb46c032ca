/*
 * Exercises the player's state without the full game: item levels and stages, lives, pending
 * rewards, map data, the shop catalogue, saved settings and session statistics. Server replies are
 * written as JSON and read into the structures that the code under test takes, and expected values
 * follow from the small tables given in each test. Tests that need the state holder build it with
 * MakeHub, and then reach it through Hub or Player. Files go to a temporary folder, so what one
 * test saves stays out of the next.
 */
#include "base/Files.h"
#include "engine/host/Application.h"
#include "game/state/PelmarBackendPlatform.h"
#include "game/state/StateHolder.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "game/store/ShopDataManager.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

// The base class has set up the world by the time this constructor runs, and folder is built
// before the constructor's body although it is declared last, so both can be used here.
struct StateTest : WorldTest {
  StateTest() { World::Get<Application>().folders = Folders::Inside(folder.Path()); }

  template <class T>
  static T Read(std::string_view json) {
    return FromJson<T>(Json::Parse(json));
  }
  // Each call builds a new holder, which reads the preferences again. Calling it twice in one test
  // therefore stands for a second launch.
  static StateHolder& MakeHub() {
    return Instantiate([](GameObject& root) -> StateHolder& {
      root.Add<StateHolderInstance>();
      return root.Add<StateHolder>();
    });
  }
  // The rarity table has four rows, with row 0 for no level, so the highest level is 3. The bonus
  // table has only two rows, so level 3 has to fall back on the last one. Stages count from 0, and
  // the highest is 1.
  static void AddBoard(PlayerRemoteData& player) {
    ServerItemLevelStats& board = player.ItemLevelStats["BOARD"];
    board = Read<ServerItemLevelStats>(R"({"levels": [{"speedBonus": 1}, {"speedBonus": 2}],
                                           "stages": [{}, {"speedBonus": 0.5, "turnBonus": 3}]})");
    board.rarityData = Read<ServerLevelRarityData>(
        R"({"startAtLevel": 1, "levels": [{}, {"requiredTotal": 1}, {"requiredTotal": 4}, {"requiredTotal": 9}]})");
  }

  Testing::TempFolder folder;
};

TEST_F(StateTest, StatsFollowWhatIsEquippedAndStayInsideTheTables) {
  PlayerRemoteData player;
  AddBoard(player);
  int changes = 0;
  player.ItemDataChanged().Subscribe(bag, [&] { ++changes; });
  player.SetItemLevel("BOARD", 2);
  // The level is stored, but the board isn't equipped yet, so it adds nothing.
  EXPECT_EQ(player.MaxSpeed().Value(), 0);
  player.SetGear("BOARD");
  player.SetItemLevel("BOARD", 2);
  EXPECT_EQ(player.MaxSpeed().Value(), 2);
  // 99 is cut to level 3 and stage 1. The speed is then 2 from the last bonus row plus 0.5 from
  // the stage, which makes 2.5.
  player.SetItemData("BOARD", 99, 99);
  EXPECT_EQ(player.GetItemData("BOARD"), (ItemData{"BOARD", 3, 1}));
  EXPECT_EQ(player.MaxSpeed().Value(), 2.5f);
  // Negative values end at level 1 and stage 0, which leaves the first row's bonus of 1.
  player.SetItemData("BOARD", -4, -4);
  EXPECT_EQ(player.MaxSpeed().Value(), 1);
  // Four calls write item data, but the second repeats the stored level 2, and three changes are
  // expected.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(player.InitializeItemLevel("UNKNOWN"), 1);
}

TEST_F(StateTest, LivesComeBackOneByOneAlsoAcrossAStall) {
  PlayerRemoteData player;
  LivesCounter counter(player);
  // Two seconds are left until the next life, and each one after it takes 600.
  counter.HandleNewLivesData({.Lives = 2, .MaxLives = 5, .NextLifeIn = 2, .LifeTimerInterval = 600});
  RunFor(2);
  EXPECT_EQ(std::pair(player.Lives.Value(), player.NextLifeIn.Value()), std::pair(3, 600));
  // One long frame has to carry its remainder over: 600 of the 700 seconds give the fourth life,
  // and the other 100 shorten the next wait to 500.
  world.Frame(700);
  EXPECT_EQ(std::pair(player.Lives.Value(), player.NextLifeIn.Value()), std::pair(4, 500));
  // This is time enough for many lives, but the count stops at the maximum of 5, and -1 stands for
  // a timer that isn't running.
  world.Frame(5000);
  EXPECT_EQ(std::pair(player.Lives.Value(), player.NextLifeIn.Value()), std::pair(5, -1));
}

TEST_F(StateTest, PendingRewardsAddUpAndKeepTheirFirstLevel) {
  const PendingEndRewards first{"L1", {{100, false, 3}, {true, false, "A", 2}, "", 10}};
  const PendingEndRewards merged = first.Merge({"L2", {{50, true, 4}, {false, true, "B", 1}, "L3", 5}});
  EXPECT_EQ(merged.LevelShortCode, "L1");
  // Amounts add up (100 + 50 and 10 + 5) and a flag is set if either side had it. Item A stays
  // with its 2, while the empty code is filled with L3 from the later rewards.
  EXPECT_EQ(ToJson(merged.EndRewards), ToJson(ServerEndRewards{{150, true, 4}, {true, true, "A", 2}, "L3", 15}));
}

TEST_F(StateTest, MapDataNumbersLevelsAcrossMountains) {
  Map::LevelSelector selector;
  // The selector holds A1, AE, B1 and BE before the reply comes. The reply fills in these levels
  // and is not expected to add its own.
  for (const std::string theme : {"A", "B"}) {
    auto& levels = selector.Themes.emplace_back(Map::LevelsTheme{theme}).Levels;
    for (const char* level : {"1", "E"}) levels.emplace_back(std::make_shared<Map::Level>())->ShortCode = theme + level;
  }
  LevelLoader::FillLevelSelector(Read<std::vector<ServerTheme>>(R"([
    {"ShortCode": "A", "squish": {"min": 1, "base": 10}, "EndlessLevel": {"ShortCode": "AE"},
     "Levels": [{"ShortCode": "gone"}, {"ShortCode": "A1", "TimeConstraint": 7, "StarsAchievements": [{"threshold": 5}]}]},
    {"ShortCode": "unknown", "Levels": [{}]},
    {"ShortCode": "B", "Levels": [{"ShortCode": "B1", "TimeConstraint": 7, "Boss": {"Lifes": 3, "Time": 90}}]}])"),
                                 selector);
  const Map::LevelPtr a = selector.TryGetLevel("A1");
  const Map::LevelPtr b = selector.TryGetLevel("B1");
  // "gone" isn't in the selector but still uses up number 1, so A1 is 2. The unknown theme's level
  // uses none, so B1 is 3, and the endless AE has an empty name.
  EXPECT_EQ(a->MapName + b->MapName + selector.TryGetLevel("AE")->MapName, "23");
  // For B1 the boss's time of 90 wins over the level's own 7.
  EXPECT_EQ(std::pair(a->TimeConstraint, b->TimeConstraint), std::pair(7, 90));
  EXPECT_FALSE(a->HasThresholds());
  // With min 1 and base 10, 100 becomes 3, which equals 1 + log10(100). A value below min, such as
  // -1, comes back unchanged.
  EXPECT_FLOAT_EQ(a->Squish->Apply(100), 3);
  EXPECT_EQ(a->Squish->Apply(-1), -1);
  EXPECT_FALSE(b->Squish);
  // BE isn't in the reply, so it keeps the name it had.
  EXPECT_EQ(selector.TryGetLevel("BE")->MapName, "Level");
}

TEST_F(StateTest, TheCatalogueSkipsRepeatsAndCountsUpgrades) {
  AddBoard(MakeHub().PlayerData());
  auto& shop = GameObject::Create().Add<ShopDataManager>();
  const ReactiveProperty<int>& upgrades = shop.GetUpgradesCount();
  shop.ProcessShopData(Read<ServerShopDataResponse>(R"({
    "Gear": {"virtualGoods": [{"shortCode": "HIDDEN"}, {"shortCode": "BOARD", "currency3Cost": 1}]},
    "Gloves": {"virtualGoods": [{"shortCode": "BOARD", "purchasable": true}, {"shortCode": "MITTENS", "purchasable": true}]}})"));
  // HIDDEN is neither purchasable nor priced, so it is left out. BOARD gets in by its cost, and
  // its repeat under Gloves is dropped, which leaves MITTENS alone there.
  EXPECT_FALSE(shop.TryGetItem("HIDDEN"));
  EXPECT_EQ(shop.GetCategory(ShopItemCategory::Gloves).size(), 1u);
  std::string counts;
  shop.GetCategoryUpdatesCount(ShopItemCategory::Gear).Subscribe(bag, [&](int n) { counts += std::to_string(n); });
  shop.IncQuantity("BOARD", 4);
  Frames();
  EXPECT_EQ(upgrades.Value(), 1);
  Player().SetItemLevel("BOARD", 2);
  shop.IncQuantity("BOARD", 50);
  Player().SetItemLevel("BOARD", 3);
  // Subscribing reports 0 at once. Four cards reach level 2's total of 4, which gives 1, and
  // taking that level gives 0, as level 3 needs 9. Fifty more cards give 1 again, and at level 3
  // nothing is left to upgrade.
  EXPECT_EQ(counts, "01010");
}

TEST_F(StateTest, SettingsAreSavedAndOnlyAnOldInstallationIsWiped) {
  auto& preferences = World::Get<Preferences>();
  // This value is there before the first holder is made, as an old installation would have left
  // it, and has to be gone afterwards.
  preferences.SetInt("MuteAllSounds", 1);
  EXPECT_FALSE(MakeHub().LocalData().MuteAllSounds.Value());
  Hub().LocalData().MuteAllSounds.Set(true);
  // Neither number is a valid choice. The next holder has to turn them into usable settings
  // instead of indexing with them.
  preferences.SetInt("VideoQuality", 17);
  preferences.SetInt("eyeCandy", 257);
  PlayerLocalData& again = MakeHub().LocalData();
  EXPECT_TRUE(again.MuteAllSounds.Value());
  EXPECT_EQ(again.EyeCandy.Value(), EyeCandy::Some);
  EXPECT_EQ(again.VideoQuality().Value().Name, "High");
  // Going on from "High" wraps around to index 0, and the change is saved at once.
  again.VideoQualityIndex.Inc();
  EXPECT_EQ(preferences.GetInt("VideoQuality", -1), 0);
}

TEST_F(StateTest, TutorialTimeIsCountedOnceAndStatisticsSurviveOrAreSetAside) {
  namespace Keys = Constants::SessionStats::Tutorial;
  auto& statistics = SessionStatisticsV2::Instance();
  statistics.PersistentStorage().SetCustomData(Keys::Level1Data, std::vector<RunAttempt>{{.StarsEarned = 2}});
  statistics.StartTutorialSession();
  // Every save must add only the time since the previous one: 10 + 10 + 10 = 30. Adding the whole
  // session each time would give 10 + 20 + 30 = 60.
  for (int pause = 0; pause < 3; ++pause) {
    world.Frame(10);
    PelmarBackendPlatform::SaveSessionStats();
  }
  StatisticsStorage restored(SessionStatisticsV2::PersistentStorageId);
  const Json stats = Json::Parse(FormatTutorialStats(restored.Restore()));
  EXPECT_EQ(stats["TotalDurationToComplete"].AsFloat(), 30);
  EXPECT_EQ(stats["Level1Data"].At(0)["StarsEarned"].AsInt(), 2);

  // The file is cut off in the middle of its JSON. Restoring logs one error, still gives the total
  // of 30, and leaves no file under this name.
  Files::Save(folder.Path() / "PersistentStorage", "{\"integ");
  expectedErrors = 1;
  EXPECT_EQ(restored.Restore().GetFloat(Keys::TotalDurationToComplete), 30);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "PersistentStorage"));
}

}  // namespace
}  // namespace Pelmar
