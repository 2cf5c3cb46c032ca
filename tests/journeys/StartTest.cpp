/*
 * Brings the game up under bad conditions, such as a server that is down, a network cut halfway, a
 * damaged cached level or a restart at an awkward moment, and checks what the player sees, what
 * stays loaded and what was saved. The tests mix Play scripts, which let the game run, with direct
 * calls on its live objects. A restart replaces the state holder, so a test looks it up again
 * afterwards and keeps a Ref only to see the old one go.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/Bundles.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/BackendRequests.h"
#include "game/state/StateHolder.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "journeys/Journey.h"
#include "support/ServerProcess.h"

namespace Pelmar::Testing {
namespace {

class Starting : public Journey {
 protected:
  static constexpr char kPastOnboarding[] =
      "--pref OnboardStage1=1 --pref OnboardStage2=1 --pref OnboardStage3=1 --pref OnboardStage4=1 --pref Tutorial=0";

  void StartOn(const std::string& url) { Start(std::string(kPastOnboarding) + " --backend " + url); }

  TempFolder serverData;
};

TEST_F(Starting, AServerThatIsDownIsReportedAndRetried) {
  // This first server only yields an address at which nothing listens once it is reset. The second
  // one takes the same port, because the running game keeps the URL it was started with.
  std::optional<ServerProcess> server(std::in_place, serverData.Path());
  const std::string url = server->Url();
  const int port = server->Port();
  server.reset();
  ExpectError("can't be reached");
  StartOn(url);
  // The game must still be trying after 14 s and give up within the 2 s that follow.
  Play("wait 14");
  EXPECT_TRUE(Shows("Connecting to server"));
  Play("until text \"The server can't be reached.\" 2");

  server.emplace(serverData.Path(), port);
  Play("wait 0.5 \n tap text \"Retry\" \n until scene Menu");
  EXPECT_EQ(ExpectShownIsStored()["lives"].AsInt(), 5);
}

TEST_F(Starting, MissingGearIsSkippedButMissingPortraitsWaitForARetry) {
  Start("--account veteran");
  ExpectError("2nd3rd_DLC");
  ExpectError("SHOP_PORTRAITS_DLC");
  Play("until text \"Starting game\" \n network down \n until text \"Part of the game couldn't be loaded.\" 5");
  Play("network up \n wait 0.5 \n tap text \"Retry\" \n until scene Menu 5");
}

TEST_F(Starting, ALevelIsDownloadedOnceAndAgainIfItsCopyIsDamaged) {
  static constexpr char kLevel[] = "LEVEL_FRESHSNOW_1_DLC";
  const ServerProcess server(serverData.Path());
  // The network goes down after the menu is reached but before the level is asked for, so the
  // level can only come from the copy on disk.
  const auto startOffline = [this] {
    Restart();
    Play("until scene Menu \n network down");
    Hub().StartLevel(kLevel);
  };
  StartOn(server.Url());
  Play(std::string("until scene Menu \n play ") + kLevel);
  EXPECT_THAT(Hub().LoadedLevel()->BundleURL, ::testing::StartsWith(server.Url()));
  const std::filesystem::path copy = World::Get<Application>().folders.cache / "bundles" / kLevel /
                                     Constants::GetFileHashString(Hub().LoadedLevel()->BundleURL);
  const std::string whole = Files::Read(copy);

  startOffline();
  Play("until scene Run 5");

  std::string damaged = whole;
  // Flips the lowest bit of the middle byte, as 0x41 would become 0x40. The size stays the same,
  // so only a look at the content can tell.
  damaged[damaged.size() / 2] ^= 1;
  Files::Save(copy, damaged);
  ExpectError(kLevel);
  startOffline();
  Play(std::string("until text \"couldn't be loaded\" 5 \n network up \n play ") + kLevel);
  // EXPECT_TRUE keeps a mismatch from printing the bytes of both files, as EXPECT_EQ would.
  EXPECT_TRUE(Files::Read(copy) == whole);
}

TEST_F(Starting, ALevelOfTheSameMountainKeepsTheCommonBundleAndDropsTheLastLevel) {
  Start("--account veteran");
  Play("until scene Menu \n play LEVEL_FRESHSNOW_1_DLC");
  const BundlePtr common = Hub().LoadedLevel()->CommonBundle;
  Bag bag;
  PelmarLevelPtr next;
  StateHolder::Instance()->LoadLevel("LEVEL_FRESHSNOW_2_DLC").Subscribe(bag, [&](const PelmarLevelPtr& level) {
    next = level;
  });
  Play("wait 1");
  ASSERT_TRUE(next);
  // The same pointer, not just an equal bundle: the second level shares what the first one loaded.
  EXPECT_EQ(next->CommonBundle, common);
  EXPECT_TRUE(common->IsLoaded());
  for (const SpritePtr& backdrop : next->BackgroundSprites) EXPECT_TRUE(backdrop);
  std::vector<std::string> loaded;
  for (const BundlePtr& bundle : World::Get<Bundles>().Loaded()) loaded.push_back(bundle->Name());
  EXPECT_THAT(loaded, ::testing::Not(::testing::Contains("LEVEL_FRESHSNOW_1_DLC")));
  // The shop's pictures keep their own bytes, without their archive.
  EXPECT_THAT(loaded, ::testing::Not(::testing::Contains("SHOP_PORTRAITS_DLC")));
  ASSERT_TRUE(Hub().ShopPortraitsDescriptor());
  EXPECT_TRUE(Hub().ShopPortraitsDescriptor()->Get("CHARACTER_BUNNY", 2));
}

TEST_F(Starting, ARestartIsSafeInARunAndWhileALevelLoads) {
  Start("--account veteran");
  Play("until scene Menu");
  const std::size_t bundles = World::Get<Bundles>().Loaded().size();
  Play("play LEVEL_FRESHSNOW_1_DLC \n steer 30");
  StateHolder::Instance()->Restart();
  Play("wait 0.1");
  Hub().SwitchToMenuMode();
  Play("until scene Menu 10");

  // Two delays, so that the restart interrupts the load at two different points.
  for (const char* wait : {"wait 0.22", "wait 0.35"}) {
    const Ref<StateHolder> old = StateHolder::Instance();
    old->StartLevel("LEVEL_FRESHSNOW_2_DLC");
    Play(wait);
    old->Restart();
    Play("wait 2 \n until scene Menu 10");
    // The Ref doesn't keep its object alive: it turns false once the restart has destroyed the old
    // holder.
    EXPECT_FALSE(old);
  }
  EXPECT_EQ(World::Get<Bundles>().Loaded().size(), bundles);
  EXPECT_THAT(World::Get<SceneManager>().LoadedNames(), ::testing::ElementsAre("SplashScreen", "Core", "Menu"));
}

TEST_F(Starting, StatisticsSurviveAPauseAtAnyMomentOfTheStart) {
  Start("--account veteran");
  Play("until scene Menu");
  SessionStatisticsV2::Instance().PersistentStorage().SetInt("kept", 7);
  Restart();
  // The waits add up to 30 * 0.016 = 0.48 s of the start, with a pause in each step. A pause that
  // saved before the stored values were read would overwrite the 7.
  for (int frame = 0; frame < 30; ++frame) Play("background \n foreground \n wait 0.016");
  EXPECT_EQ(SessionStatisticsV2::Instance().PersistentStorage().GetInt("kept"), 7);
}

TEST_F(Starting, TheMenuComesBackWhenNothingHasToBeLoaded) {
  Start("--account veteran");
  const Json first = Play("until scene Menu \n wait 2 \n screen");
  Hub().SwitchToMenuMode();
  // The menu is already showing, so without the first wait \"until scene Menu\" could be met
  // before the switch has begun.
  EXPECT_EQ(Play("wait 0.5 \n until scene Menu \n wait 2 \n screen")["targets"].Items().size(),
            first["targets"].Items().size());
  Play("play LEVEL_FRESHSNOW_1_DLC");
}

TEST_F(Starting, ARestartLeavesOneHubAndNothingStale) {
  Start("--account veteran");
  // Waits until the menu has come to rest, since running tweens would change the counts. The first
  // second lets a restart begin, or the old menu would count as the new one.
  const auto settle = [this] {
    const Json stats = Play("wait 1 \n until scene Menu \n wait 5 \n stats");
    return std::tuple(*stats["objects"].AsInt(), *stats["subscriptions"].AsInt(), *stats["tweens"].AsInt());
  };
  const auto before = settle();
  const Ref<StateHolder> first = StateHolder::Instance();
  Play("background \n foreground");
  // Set after the pause, so that a save made during the pause can't explain why it survives the
  // restart.
  SessionStatisticsV2::Instance().PersistentStorage().SetInt("kept", 7);
  // Leaves a request under way when the restart comes; its reply must not keep the old holder or
  // its subscriptions.
  first->RefreshPlayerRemoteData();
  first->Restart();
  EXPECT_EQ(settle(), before);
  EXPECT_EQ(SessionStatisticsV2::Instance().PersistentStorage().GetInt("kept"), 7) << "saved before the new core reads";
  EXPECT_FALSE(first);
  EXPECT_EQ(World::Get<SceneManager>().Kept().GetAllInChildren<IStateHolder>().size(), 1u);
  ExpectShownIsStored();
}

TEST_F(Starting, ALaterOrOddAccountReplyTakesNothingOff) {
  Start("--account veteran");
  Play("until scene Menu");
  const int price = Player().WheelOfFortuneSpinPrice;
  // Changed before the refresh, whose reply must not put the former gear back.
  Player().SetGear("GEAR_SNOWBOARD_BASIC");
  Hub().RefreshPlayerRemoteData();
  Play("wait 0.2");
  EXPECT_EQ(Player().Gear(), "GEAR_SNOWBOARD_BASIC");

  // Wrong types, a null, a list without entries and the same item twice, and no price at all. The
  // player must keep the old price and 5 lives, and X must still have usable stats.
  StateHolder::Instance()->Account().AccountDetailsResponse(Services::AccountDetailsResponse(Json::Parse(R"({
    "currency1": "many", "scriptData": {"LivesData": null, "LEVEL_RARITY_DATA": [], "ITEM_LEVEL_STATS": [
      {"shortcode": "X", "rarity": 9}, {"shortcode": "X", "rarity": 1}]}})")));
  EXPECT_EQ(Player().WheelOfFortuneSpinPrice, price);
  EXPECT_EQ(Player().Lives.Value(), 5);
  EXPECT_EQ(Player().FindStats("X")->rarity, ItemRarity::Legendary);
  EXPECT_EQ(Player().InitializeItemLevel("X"), 1);
}

TEST_F(Starting, SessionStatisticsThatFailAreSentAgainUntilTheyArrive) {
  Start("--account veteran");
  Play("until scene Menu \n wait 1");
  const auto load = [this] {
    std::optional<Services::AccountDetailsResponse> account;
    // Declared after the account, so the subscription ends before the variable it writes to is
    // gone. If no reply comes within the wait, value() throws and the test fails.
    Bag bag;
    AsObservable(Services::AccountDetailsRequest{BuildVersionAndDevice()})
        .Subscribe(bag, [&account](const Services::AccountDetailsResponse& reply) { account = reply; });
    Play("wait 0.5");
    return account.value();
  };
  const Services::AccountDetailsResponse before = load();
  const int sessions = before.ScriptData()["sessionNum"].AsInt().value();

  // An account that arrived just before the network went: its statistics are refused at 0, 2 and 6 s.
  Play("network down");
  StateHolder::Instance()->Account().AccountDetailsResponse(before);
  // The gaps between the tries are 2 and 4 s. If they go on doubling, the next try comes at 14 s,
  // between the network's return at 10 s and the end at 15 s.
  Play("wait 10 \n network up \n wait 5");
  // Exactly one more: the refused tries must not be counted as well.
  EXPECT_EQ(load().ScriptData()["sessionNum"].AsInt(), sessions + 1);
}

TEST_F(Starting, ALevelThatFailsToLoadLeavesThePlayerInTheMenuWithANotice) {
  Start("--account veteran");
  Play("until scene Menu \n network down");
  ExpectError("exception");
  Hub().StartLevel("LEVEL_SUNBEACH_1_DLC");
  Play("until text \"couldn't be loaded\" 5 \n until scene Menu 1");
}

}  // namespace
}  // namespace Pelmar::Testing
