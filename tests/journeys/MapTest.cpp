/*
 * Drives the map and the menu around it as a player would, then checks the texts on screen, the
 * running game's player data and what the backend has stored. Except for the last, each test
 * begins with Arrive, which starts a veteran's game, arranges the account and waits for the menu.
 * Input goes through Play scripts, with one command to a line, or through a tap at a place
 * computed from a badge. The last test starts a server of its own, so that several accounts meet
 * on one leaderboard.
 */
#include <gmock/gmock.h>

#include <thread>

#include "backend/Requests.h"
#include "base/Files.h"
#include "engine/input/Screen.h"
#include "game/framework/BackendRequests.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/menu/leaderboards/LeaderboardsController.h"
#include "game/menu/map/MapController.h"
#include "game/state/StateHolder.h"
#include "journeys/Journey.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"
#include "support/ServerProcess.h"

namespace Pelmar::Testing {
namespace {

using HomeScreen::HomeScreenController;
using Map::MapController;

constexpr char kFirst[] = "LEVEL_FRESHSNOW_1_DLC";
constexpr char kSecond[] = "LEVEL_FRESHSNOW_2_DLC";
constexpr char kEndless[] = "LEVEL_FRESHSNOW_ENDLESS_DLC";
constexpr char kBeach[] = "LEVEL_SUNBEACH_1_DLC";

class OnTheMap : public Journey {
 protected:
  /// A veteran, changed as given.
  void Arrive(const Backend::Arrangement& arrangement = {}) {
    Start("--account veteran");
    // Arranged between the start and the wait for the menu, so that a test first looks at the map
    // with this account.
    Services::BackendConsole(World::Get<Services::BackendConnection>()).Arrange(arrangement);
    Play("until scene Menu \n wait 1");
  }

  /// One star on each of the first mountain's levels, and no lock lifted by hand.
  static Backend::Arrangement FirstMountainPassed() {
    // No experience and no levels opened by hand leave the beach behind its lock, which
    // LocksExplainThemselvesAndALevelUpLiftsOne needs. Nine levels get a star: the endless one
    // here and 1 to 8 in the loop.
    Backend::Arrangement arrangement{.exp = 0, .stars = {{kEndless, 1}}, .allLevelsOpen = false};
    for (int i = 1; i <= 8; ++i) arrangement.stars[fmt::format("LEVEL_FRESHSNOW_{}_DLC", i)] = 1;
    return arrangement;
  }

  // Looks the badge up afresh at each call, because a change of the player's level rebuilds the
  // badges and a kept reference could go stale. The level must have a badge, since the result of
  // the lookup is dereferenced unchecked.
  static Map::LevelBadgeView& BadgeOf(const std::string& level) {
    return *MapController::Instance()->View().FindLevelBadgeView(level);
  }

  /// Until the badge is near the middle, or the map ends.
  void SwipeTo(const std::string& level) {
    // The signed distance from the middle in screen widths: 0 is the middle, 0.5 the right edge,
    // and 1.3 lies well off to the right.
    const auto offset = [&level] {
      return BadgeOf(level).RectTransform().ScreenRect().Center().x / Screen::Size().x - 0.5f;
    };
    // The second condition notices the end of the map: a swipe that moved the badge by no more
    // than 0.01 will not bring it closer. It cannot stop the first round, as before is still 0 and
    // the offset is above 0.1 by then.
    for (float before = 0; std::abs(offset()) > 0.1f && std::abs(offset() - before) > 0.01f;) {
      before = offset();
      // The clamp keeps the finger between 0.1 and 0.9 of the width. An offset of 1.3 becomes 0.8,
      // so the finger goes from 0.9 to 0.1 and the loop has to swipe again; an offset of 0.3 takes
      // one stroke from 0.65 to 0.35.
      const float half = std::clamp(before, -0.8f, 0.8f) / 2;
      // The finger rests before it lifts, or the map would glide on.
      Play(fmt::format("press {} 0.2 \n move 0.5 0.2 \n move {} 0.2 \n wait 0.5 \n release \n wait 0.2", 0.5f + half,
                       0.5f - half));
    }
  }
  void Open(const std::string& level) {
    SwipeTo(level);
    Play("tap object " + level + "\n wait 0.4");
  }

  // Taps by position, not by name, so the tap lands on whatever lies there, even when no reward is
  // left to claim.
  void TapRewardOf(const std::string& level) {
    SwipeTo(level);
    const Vec2 place = BadgeOf(level).Reward().RectTransform().ScreenRect().Center() / Screen::Size();
    // The driver's y runs opposite to that of the screen rectangle: 0.8 of the height becomes 0.2.
    GetDriver().Tap({place.x, 1 - place.y});
  }

  /// The visible texts, from back to front; none of them may overflow.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    const Json screen = Play("screen");
    for (const Json& text : screen["texts"].Items()) {
      texts.push_back(*text["text"].AsString());
      EXPECT_NE(text["overflows"].AsBool(), true) << texts.back();
    }
    return texts;
  }

  // The count that the running game holds; the tests take the backend's from ExpectShownIsStored.
  static int Coins() { return Player().Coins.Value(); }

  // The runs sent to the backend and the expected goals are built from these rules, so they follow
  // the baked content when its numbers change.
  const Backend::Rules rules = Backend::Rules::Load(Files::BakedContentFolder() / "rules");
};

// The second tap comes while the first claim is under way and must not pay again. The coins still
// stand at the old count 2 after the text appears and have grown by 150 one later, so the payment
// belongs to the end of the animation.
TEST_F(OnTheMap, AClaimPaysOnceAfterItsAnimationAndStaysClaimed) {
  Arrive(FirstMountainPassed());
  const int coins = Coins();
  TapRewardOf(kEndless);
  TapRewardOf(kEndless);
  Player().Level.Force(Player().Level.Value());  // rebuilds the badges under the flying reward
  Play("until text \"X150\" 1 \n wait 2");
  EXPECT_EQ(Coins(), coins);
  Play("wait 1");
  EXPECT_EQ(Coins(), coins + 150);

  // Builds the badges once more, so that the claimed state must come from the player's data and
  // not from a badge that remembers the tap.
  Player().Level.Force(Player().Level.Value());
  EXPECT_FALSE(Shows("CLAIM"));
  TapRewardOf(kEndless);
  Play("wait 4");
  EXPECT_EQ(ExpectShownIsStored()["coins"].AsInt(), coins + 150);
}

TEST_F(OnTheMap, AClaimCountsOnceThoughTheWheelReloadsTheAccountMeanwhile) {
  Arrive(FirstMountainPassed());
  const int coins = Coins();
  TapRewardOf(kEndless);
  // Leaves for the wheel in mid-flight. The coins can now arrive both with the reloaded account
  // and with the claim, and the sum must be 150 more, not 300.
  Play("until text \"X150\" 1 \n tap object WheelTab \n wait 4");
  EXPECT_EQ(ExpectShownIsStored()["coins"].AsInt(), coins + 150);
}

TEST_F(OnTheMap, AFailedClaimCanBeRepeatedAndIsPaidEvenIfTheMapGoes) {
  Arrive(FirstMountainPassed());
  const int coins = Coins();
  // Declares beforehand the error that the unanswered claim will raise.
  ExpectError("MapController");
  Play("network down");
  TapRewardOf(kEndless);
  // The first wait outlasts the attempt to reach the backend, the second gives the connection time
  // to return. No coins may have come from the failed claim.
  Play("wait 12 \n network up \n wait 5");
  EXPECT_EQ(Coins(), coins);

  TapRewardOf(kEndless);
  // Starts a run while the reward is still flying, so the map goes before its animation can finish
  // the payment.
  Play("until text \"X150\" 5 \n tap object LEVEL_FRESHSNOW_8_DLC \n wait 0.3 \n tap object PlayButton");
  Play("until scene Run");
  EXPECT_EQ(Hub().LoadedLevel()->ShortCode, "LEVEL_FRESHSNOW_8_DLC");
  EXPECT_EQ(ExpectShownIsStored()["coins"].AsInt(), coins + 150);
}

TEST_F(OnTheMap, LocksExplainThemselvesAndALevelUpLiftsOne) {
  Arrive(FirstMountainPassed());
  // The second beach level has no badge yet, while the first has one that shows its lock.
  EXPECT_FALSE(MapController::Instance()->View().FindLevelBadgeView("LEVEL_SUNBEACH_2_DLC"));
  // Kept as a copy of the colour, because the badge itself is looked up again after the level-up.
  const Color grey = BadgeOf(kBeach).nameText->style.outlineColor;
  Open(kBeach);
  EXPECT_THAT(Texts(), ::testing::Contains("Unlocks at\n player level 3"));
  EXPECT_FALSE(Shows("PLAY"));

  // Exactly the level named by the lock's text, so this also checks that the limit is inclusive.
  Player().Level.Set(3);
  EXPECT_NE(BadgeOf(kBeach).nameText->style.outlineColor, grey);
  Open(kBeach);
  EXPECT_TRUE(Shows("PLAY"));
}

TEST_F(OnTheMap, EveryLevelOpensWithTextsThatFit) {
  Arrive();
  TapRewardOf("LEVEL_FRESHSNOW_8_DLC");
  Play("until text \"Gems x30\" 1 \n wait 2");
  // Walks whatever levels the selector holds, so a level added to the content is covered without a
  // change here.
  for (const Map::LevelsTheme& theme : Hub().LevelSelector()->Themes) {
    for (const Map::LevelPtr& level : theme.Levels) {
      if (level->ComingSoon) {
        SwipeTo(level->ShortCode);
        EXPECT_THAT(Texts(), ::testing::Contains("COMING SOON"));
        // A level still to come cannot be touched, so there is no panel to open and the loop goes
        // on to the next badge.
        EXPECT_FALSE(BadgeOf(level->ShortCode).touchArea->raycastTarget);
        continue;
      }
      Open(level->ShortCode);
      EXPECT_THAT(Texts(), ::testing::IsSupersetOf({level->Name, std::string("PLAY")}));
      // The panel has to go before the next swipe, which is meant for the map beneath it.
      Play("tap object CloseButton \n wait 0.3");
    }
  }
}

TEST_F(OnTheMap, TheTitleOfTheMountainInViewIsWholeOnScreen) {
  Arrive();
  // Both ends of each mountain are visited, and the last stop comes back to the beach from the
  // right, so a title must also return when the map moves the other way.
  const std::pair<const char*, const char*> stops[] = {{kFirst, "Fresh Snow"},
                                                       {"LEVEL_FRESHSNOW_8_DLC", "Fresh Snow"},
                                                       {kBeach, "Sun Beach"},
                                                       {"LEVEL_SUNBEACH_8_DLC", "Sun Beach"},
                                                       {"LEVEL_STARFALL_1_DLC", "Starfall"},
                                                       {"LEVEL_STARFALL_8_DLC", "Starfall"},
                                                       {kBeach, "Sun Beach"}};
  for (const auto& [level, mountain] : stops) {
    SwipeTo(level);
    Play("wait 1");
    std::vector<std::string> titles;
    const Json screen = Play("screen");
    for (const Json& text : screen["texts"].Items()) {
      const std::string name = *text["text"].AsString();
      if (name != "Fresh Snow" && name != "Sun Beach" && name != "Starfall") continue;
      titles.push_back(name);
      const Json::Array& rect = text["rect"].Items();
      const float left = *rect[0].AsFloat(), width = *rect[2].AsFloat();
      // The rectangle holds shares of the screen with the left edge first and the width third: 0.2
      // and 0.5 end at 0.7, which fits.
      EXPECT_TRUE(left >= 0 && left + width <= 1) << name << " at " << left << " is cut by the screen's edge";
    }
    // Compares the whole list, so a neighbour's title that is still visible fails as surely as a
    // missing one.
    EXPECT_EQ(titles, std::vector<std::string>{mountain}) << "at " << level;
  }
}

TEST_F(OnTheMap, WithoutLivesPlayWaitsForTheNextOne) {
  Arrive({.lives = 0});
  // The countdown is already running, so the last digit is left open: anything from 9:50 to 9:59
  // will do.
  EXPECT_TRUE(Shows("9:5"));
  Open(kSecond);
  Refused("tap object PlayButton");
  Play("tap object NoLivesPlayButton \n wait 0.6 \n tap object NotEnoughCloseButton \n wait 0.6");
  EXPECT_TRUE(Shows("GET LIVES"));

  // At most 9:59, or 599 seconds, were left. The clock jumps 595 and the wait adds 6, which makes
  // 601 and brings the life.
  Play("clock 595 \n wait 6");
  EXPECT_EQ(ExpectShownIsStored()["lives"].AsInt(), 1);
  EXPECT_FALSE(Shows("GET LIVES"));
  Play("tap object PlayButton \n until scene Run");
}

TEST_F(OnTheMap, WithoutLivesTheOfferLeadsToARefillInTheShop) {
  Arrive({.lives = 0});
  Open(kSecond);
  Play("tap object NoLivesPlayButton \n wait 0.6 \n tap object NotEnoughBuyButton \n wait 1.5");
  EXPECT_FALSE(MapController::Instance()->IsVisible());
  Play("tap object LIVES_REFILL \n wait 0.6 \n tap object PurchaseButton \n wait 6");
  EXPECT_EQ(ExpectShownIsStored()["lives"].AsInt(), 5);
  EXPECT_TRUE(Shows("FULL"));

  Play("tap object MountainsTab \n wait 1");
  Open(kSecond);
  Play("tap object PlayButton \n until scene Run");
}

TEST_F(OnTheMap, ThePanelsShowThePlayer) {
  // The level reached begins at 100 and spans 80, so 116 shows as 16/80 and fills the bar to 16 /
  // 80 = 0.2.
  Arrive({.exp = 116});
  Player().Name.Set("<b>Bo</b>");
  EXPECT_THAT(Texts(), ::testing::IsSupersetOf({"<b>Bo</b>", "16/80", "10000", "1000", "FULL", "OPEN PRESENT"}));
  EXPECT_FLOAT_EQ(HomeScreenController::Instance()->topPanelView->levelProgress->fillAmount, 0.2f);
  // The number of levels is also the highest level; there the bar has no next goal and reads Max.
  Player().Level.Set(static_cast<int>(StateHolder::Instance()->PlayerLevels().size()));
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The gift's text shows the hour, the life's
  // timer just the minutes and seconds.
  Player().NextGiftIn.Set(3725);
  Player().NextLifeIn.Set(3725);
  EXPECT_THAT(Texts(), ::testing::IsSupersetOf({"Max", "FREE GIFT IN 01:02.05", "2:05"}));
  EXPECT_EQ(HomeScreenController::FormatFreeGiftTimeLeftTime(59), "FREE GIFT IN 00:59");
}

TEST_F(OnTheMap, OnlyTheLastOfTwoQuickTabTapsOpensItsScreen) {
  Arrive();
  Bag bag;
  int switches = 0;
  HomeScreenController::Instance()->menu->ActiveButtonSwitched().Subscribe(bag, [&] { ++switches; });
  // No wait stands between the taps, so the second arrives before the first has switched anything.
  // One switch is counted, not two.
  Play("tap object ShopTab \n tap object MountainsTab \n wait 1");
  EXPECT_EQ(switches, 1);
  EXPECT_TRUE(MapController::Instance()->IsVisible());

  Play("tap object BuyCoinsButton \n wait 1");
  EXPECT_FALSE(MapController::Instance()->IsVisible());
  EXPECT_FALSE(HomeScreenController::Instance()->greeGiftTooptip->ActiveSelf());
  // The tap is itself the check that the shop has opened where the coin packs can be reached.
  Play("tap object COINS_PACK_1");
}

TEST_F(OnTheMap, ALeaderboardIsAskedForOnceAndFriendsNeedAConnection) {
  Arrive();
  Open(kFirst);
  Play("network down \n tap object FriendsTab \n wait 12");
  EXPECT_TRUE(Shows("CONNECT"));
  EXPECT_FALSE(Shows("REACH"));
  ExpectShownIsStored();

  Play("tap object GlobalTab \n until text \"Loading...\" 1 \n wait 12");
  EXPECT_TRUE(Shows("No connection"));
  // Going to another tab and back asks again after the failure; the list that arrives now is the
  // one kept for the steps below.
  Play("network up \n wait 5 \n tap object ObjectivesTab \n tap object GlobalTab \n wait 1");
  EXPECT_THAT(Texts(), ::testing::Contains("Me"));

  // The network is down and nothing waits for an answer, so the list can come from nowhere but the
  // earlier reply.
  Play("network down \n tap object ObjectivesTab \n tap object GlobalTab");
  EXPECT_THAT(Texts(), ::testing::Contains("Me"));
}

TEST_F(OnTheMap, ALateLeaderboardIsKeptForItsOwnLevel) {
  using Leaderboars::LeaderboardsController;
  using enum LeaderboardsController::Mode;
  Arrive();
  // Puts an entry on the first level's board. The second level's stays empty, so the heading tells
  // the two apart.
  BackendClient().Send(RunEnd(*rules.FindLevel(kFirst), 3));
  Open(kSecond);
  LeaderboardsController& boards = *LeaderboardsController::Instance();
  Play("tap object GlobalTab \n wait 1");
  // Asks for both boards in a row, so the first answer arrives when the second level is already on
  // display and must not be drawn there.
  boards.Display(kFirst, Global);
  boards.Display(kSecond, Global);
  Play("wait 1");
  EXPECT_FALSE(Shows("Top players"));
  boards.Display(kFirst, Global);
  Play("until text \"Top players\" 1");

  // The friends' tab asks for nothing without a login, so the first level's answer comes while the one kept is of
  // neither level.
  Play("tap object CloseButton \n wait 0.3");
  Open(kEndless);
  boards.Display(kSecond, Global);
  Play("wait 1");
  boards.Display(kFirst, Global);
  boards.Display(kEndless, Social);
  Play("wait 1 \n network down");
  boards.Display(kEndless, Global);
  Play("wait 12");
  EXPECT_TRUE(Shows("No connection"));
  EXPECT_FALSE(Shows("Top players"));
  // Still without a network: the first level's board shows at once because its late answer was
  // kept under its own level.
  boards.Display(kFirst, Global);
  EXPECT_TRUE(Shows("Top players"));
}

TEST_F(OnTheMap, NamesAreShownAsTheyAre) {
  Arrive();
  Open(kEndless);
  Player().Name.Set("<b>Bo</b>");
  Play("tap object GlobalTab \n wait 2");
  const std::vector<std::string> texts = Texts();
  EXPECT_THAT(texts, ::testing::Contains("Me"));
  EXPECT_EQ(std::ranges::count(texts, "<b>Bo</b>"), 2) << "in the top panel and in the player's row";
}

/// Runs a level under a new account of its own.
void RunAsRival(const std::string& url, const LogEventRequest& run) {
  // A folder of its own makes the server see a new device and thus a new account. Declared first,
  // it outlives the connection that writes to it.
  const TempFolder device;
  Services::BackendConnection connection({.dataFolder = device.Path(), .url = url});
  Services::BackendConsole(connection).Stored();
  Services::BackendClient& client = connection.Client();
  client.Start();
  client.Send(run, [](const LogEventResponse& reply) { EXPECT_FALSE(reply.HasErrors()) << reply.JsonString(); });
  // The reply is handled inside Update, so the client is pumped until nothing is outstanding;
  // otherwise the function would return before the run is stored.
  for (; !client.IsIdle(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) client.Update();
}

TEST_F(OnTheMap, TheGlobalLeaderboardRanksTheAccountsOfOneServer) {
  // Declared before the server, so that the folder is removed after the process that uses it has
  // gone.
  const TempFolder serverData;
  const ServerProcess server(serverData.Path());
  const Backend::Level& level = *rules.FindLevel(kFirst);
  // The accounts are named in the order they appear: one star makes Rider 1, three stars Rider 2,
  // and the game started below becomes Rider 3.
  for (const int stars : {1, 3}) RunAsRival(server.Url(), RunEnd(level, stars));

  Start(
      "--pref OnboardStage1=1 --pref OnboardStage2=1 --pref OnboardStage3=1 --pref OnboardStage4=1 --pref Tutorial=0 "
      "--backend " +
      server.Url());
  Play("until scene Menu \n wait 1");
  Play(fmt::format("play {} \n ride \n menu", kFirst));
  Open(kFirst);
  Play("tap object GlobalTab \n until text \"Top players\" 5");

  std::vector<std::string> list = Texts();
  // Drops what is drawn before the board, such as the name in the top panel. From here on the
  // player's name appears twice: in the row marked Me and in the ranking. Without that mark the
  // list would be empty and the assertion below would fail.
  list.erase(list.begin(), std::find(list.begin(), list.end(), "Me"));
  std::erase_if(list, [](const std::string& text) { return !text.starts_with("Rider"); });
  ASSERT_THAT(list, ::testing::UnorderedElementsAre("Rider 3", "Rider 3", "Rider 2", "Rider 1"));
  EXPECT_EQ(list.front(), "Rider 3");
  // Removes both entries, which leaves the rivals in order: three stars rank above one.
  std::erase(list, "Rider 3");  // wherever the ride has put it
  EXPECT_THAT(list, ::testing::ElementsAre("Rider 2", "Rider 1"));
  ExpectShownIsStored();
  EXPECT_TRUE(Shows(fmt::format("{}M\n", level.stars[2])));
}

}  // namespace
}  // namespace Pelmar::Testing
