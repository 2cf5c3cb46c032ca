/*
 * Plays a new player's onboarding from the practice slope to the free map, and disturbs it with
 * crashes, refused payments, a lost network and a killed game. It has four stages; StartAtStage
 * marks the earlier ones as done in the preferences and gives the account the matching stars, so a
 * test can join at any of them. TapOnly follows the mask from one permitted button to the next,
 * and ExpectFreeMap is the goal that most tests share. Tests that play several games in turn quit
 * and empty the data folder in between. The parameterised suite at the end breaks each stage off
 * after each of its steps.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/input/Screen.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/menu/endscreen/EndScreenController.h"
#include "game/menu/endscreen/EndScreenView.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/run/Messages.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/shell/mask/ScreenMaskHole.h"
#include "game/shop/characters/popups/CharactersInfoPopup.h"
#include "game/state/IStateHolder.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "journeys/Journey.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"
#include "support/DriveProcess.h"

namespace Pelmar::Testing {
namespace {

using ::testing::ElementsAre;
namespace Stats = Constants::SessionStats::Tutorial;

constexpr char kFirst[] = "LEVEL_FRESHSNOW_1_DLC";
constexpr char kSecond[] = "LEVEL_FRESHSNOW_2_DLC";

class Onboarding : public Journey {
 protected:
  // Built on each call from the connection that the World holds at that moment, since a test may
  // quit one game and start another.
  static Services::BackendConsole Console() {
    return Services::BackendConsole(World::Get<Services::BackendConnection>());
  }

  /// With the stages before it done, and their levels passed.
  void StartAtStage(int stage, Backend::Arrangement account = {}) {
    std::string options = "--pref Tutorial=0";
    // Stage 3, for example, gets OnboardStage1 and OnboardStage2 and leaves its own flag unset.
    for (int done = 1; done < stage; ++done) options += fmt::format(" --pref OnboardStage{}=1", done);
    Start(options);
    // The first level is passed in stage 1 and the second in stage 3, so stages 2 and 3 start with
    // one star and stage 4 with two. A star count that the caller has set for a level stays,
    // because emplace does not overwrite.
    if (stage > 1) account.stars.emplace(kFirst, 1);
    if (stage > 3) account.stars.emplace(kSecond, 1);
    Console().Arrange(account);
  }

  /// Expects the mask to let nothing else be tapped.
  void TapOnly(const std::string& name) {
    // The wait lets the mask settle on its new hole before the reachable targets are listed.
    const Json screen = Play("wait 2 \n screen");
    std::vector<std::string> inReach;
    for (const Json& target : screen["targets"].Items()) inReach.push_back(*target["name"].AsString());
    // Demands exactly one target, so a mask with a second gap fails just like one that hides the
    // button.
    EXPECT_THAT(inReach, ElementsAre(name));
    ExpectTextsFit(screen);
    Play("tap object " + name);
  }

  static void ExpectTextsFit(const Json& screen) {
    for (const Json& text : screen["texts"].Items()) EXPECT_NE(text["overflows"].AsBool(), true) << text.Dump();
  }

  /// Expects every place that a tap can reach to lie in an open hole.
  void ExpectReachOnlyThroughHoles() {
    const Json targets = Play("screen")["targets"];
    // Without this an empty list would pass, as the loop would have nothing to check.
    EXPECT_FALSE(targets.Items().empty());
    for (const Json& target : targets.Items()) {
      const Json::Array& rect = target["rect"].Items();
      // The driver's rectangle is left, top, width and height in shares, with y from the top,
      // while the mask wants pixels from the bottom. A target at 0.2, 0.1 of size 0.4 by 0.2 has
      // its centre at 0.4 and 1 - 0.1 - 0.1 = 0.8.
      const Vec2 centre(*rect[0].AsFloat() + *rect[2].AsFloat() / 2, 1 - *rect[1].AsFloat() - *rect[3].AsFloat() / 2);
      EXPECT_TRUE(ScreenMaskInstance::Instance()->IsRaycastLocationValid(centre * Screen::Size())) << target.Dump();
    }
  }

  // Publishes the death directly after a short ride, so the crash does not depend on what stands
  // on the slope.
  void Crash() {
    Play("steer 10");
    Broker::Publish<Run::PlayerDeathMessage>();
    Play("until text Fail 1");
  }

  void ExpectFreeMap() {
    // Going to the shop and back takes taps on two tabs, which a mask left standing would refuse.
    Play("menu \n tap object ShopTab \n wait 1 \n tap object MountainsTab \n wait 1");
    EXPECT_TRUE(TutorialFlowsManager::Instance()->standardFlow->IsArmed());
    for (const auto& stage : TutorialFlowsManager::Instance()->flows) EXPECT_TRUE(stage->IsCompleted());
    ExpectShownIsStored();
  }
};

// Each of the two levels is failed once and then passed, so the retry hints appear and the
// statistics checked at the end hold two attempts apiece.
TEST_F(Onboarding, LeadsThroughFourStagesWithAFailedAttemptAtEachLevel) {
  Start();
  // The practice slope comes first; a player may leave it at once.
  Play("until text SKIP 10 \n tap object SkipTutorialButton \n until scene Run \n until text Welcome 4");
  // Letting go there runs into something before the first star.
  EXPECT_EQ(Play("steer 80 \n ride 81")["result"].AsString(), "Fail");
  Play("until scene Run");
  // Polls up to 40 times by 0.5 for the hint of the second attempt. The welcome belongs to the
  // first and must not come back in the meantime.
  for (int waited = 0; !Shows("Hold your phone") && waited < 40; ++waited) {
    Play("wait 0.5");
    ASSERT_FALSE(Shows("Welcome"));
  }
  ExpectTextsFit(Play("wait 0.5 \n screen"));
  const auto rider = ActiveCharacterManager::Instance();
  // Short of the first star the rider is helped by a speed factor of 3.5 and a turn speed of 0.95
  // times the usual. At 200 the help has ended, so both values are compared across that point.
  Play("steer 100");
  EXPECT_EQ(rider->MaxSpeedModifierFactor, 3.5f);
  const float assistedTurn = rider->TurnSpeed();
  // Pausing is barred during this first level; the last step of the test pauses an ordinary one.
  Refused("tap object PauseButton");
  Play("steer 200");
  EXPECT_NE(rider->MaxSpeedModifierFactor, 3.5f);
  EXPECT_FLOAT_EQ(rider->TurnSpeed() * 0.95f, assistedTurn);
  Play("ride \n menu \n until text \"earned new ride\" 1");

  // The order is that of the mask: each tap opens the hole for the next, so no step can be left
  // out or swapped.
  for (const char* name : {"CharactersTab", "GEAR_SNOWBOARD_BASIC", "ItemPurchaseButton"}) TapOnly(name);
  Play("until text \"Go to the mountain\" 6");
  TapOnly("MountainsTab");
  EXPECT_EQ(Player().Gear(), "GEAR_SNOWBOARD_BASIC");

  Play("wait 3");
  ExpectReachOnlyThroughHoles();
  // The level already passed lies on the same map, but outside the hole that shows the second one.
  Refused(std::string("tap object ") + kFirst);
  Play(fmt::format("tap object {} \n until scene Run \n until text OBJECTIVES 2", kSecond));
  // Letting go almost at once makes the first attempt fail, which the hint about the trees
  // answers.
  EXPECT_EQ(Play("ride 1")["result"].AsString(), "Fail");
  ExpectTextsFit(Play("until text \"Look out for trees\" 15 \n wait 0.5 \n screen"));
  ExpectTextsFit(Play("ride \n wait 8 \n screen"));
  Play("menu \n until text \"upgrade Zider\" 1");

  for (const char* name : {"CharactersTab", "CHARACTER_FROG", "ItemUpgradeButton"}) TapOnly(name);
  Play("wait 8");
  // The onboarding counts as completed while its last button is still waiting, so the end does not
  // hang on that tap.
  EXPECT_TRUE(IsTutorialCompleted());
  TapOnly("ItemPurchaseButton");
  Play("until text \"You are ready\" 5");
  ExpectFreeMap();
  EXPECT_EQ(Player().LastPlayedCharacter(), "CHARACTER_FROG");
  EXPECT_EQ(Player().GetItemData("CHARACTER_FROG").Level, 2);

  const StatisticsStorage& store = SessionStatisticsV2::Instance().PersistentStorage();
  EXPECT_TRUE(store.GetBool(Stats::CompletedDuringLastSession));
  EXPECT_EQ(store.GetInt(Stats::NumRunsToComplete2ndLevel), 2);
  // The failed attempt comes first with no star, then the passed one. Its star was reached before
  // the run was over, hence the shorter duration.
  for (const char* key : {Stats::Level1Data, Stats::Level2Data}) {
    const auto attempts = store.GetCustomData<std::vector<RunAttempt>>(key).value();
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_EQ(attempts[0].StarsEarned, 0);
    EXPECT_GT(attempts[1].StarsEarned, 0);
    EXPECT_LT(attempts[1].RunDurationToStarOrCrash, attempts[1].RunDuration);
  }
  Play("play LEVEL_FRESHSNOW_3_DLC \n steer 10 \n tap object PauseButton");
}

TEST_F(Onboarding, AFailedRunLeavesNothingListeningToTheNext) {
  StartAtStage(1);
  Play("until scene Run");
  std::vector<int> listening;
  for (int run = 0; run < 3; ++run) {
    Crash();
    listening.push_back(*Play("until text \"TAP TO PLAY\" 30 \n wait 0.5 \n stats")["subscriptions"].AsInt());
  }
  // The first count is the baseline, not zero, as the game has subscriptions of its own. One
  // listener left behind by each run would read as n, n + 1, n + 2. All three are taken at the
  // same point, when the next run waits for its first tap.
  EXPECT_EQ(listening[1], listening[0]);
  EXPECT_EQ(listening[2], listening[0]);
}

TEST_F(Onboarding, TheDriverPlaysItFromAnEmptyFolder) {
  Start();
  Play("until scene TutorialScene 1");
  EXPECT_EQ(Play("onboard")["runs"].AsInt(), 2);
  EXPECT_FALSE(Hub().LocalData().TutorialMode.Value()) << "the practice slope was ridden to its end";
  ExpectFreeMap();
  Restart();
  // After a restart nothing is left to lead through, so the same command finishes without a single
  // run.
  EXPECT_EQ(Play("until scene Menu \n onboard")["runs"].AsInt(), 0);
  ExpectFreeMap();
}

TEST_F(Onboarding, AnAccountPastTheFirstLevelSkipsIt) {
  // No preference says that stage 1 is done; the star on the account alone must be enough to skip
  // it.
  StartAtStage(1, {.stars = {{kFirst, 1}}});
  Play("until scene Menu");
  ExpectFreeMap();
}

TEST_F(Onboarding, LosingEveryLifeDoesNotBarTheWay) {
  StartAtStage(3, {.lives = 1});
  Play(fmt::format("until scene Menu \n wait 3 \n tap object {} \n until scene Run", kSecond));
  // Two crashes against a single life: the next attempt must start although the account has none
  // left.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Crash();
    Play("until text \"Look out for trees\" 15");
  }
  Play("onboard");
  ExpectFreeMap();
  EXPECT_EQ(Player().LastPlayedCharacter(), "CHARACTER_FROG");
}

TEST_F(Onboarding, ARunThatTheBackendRefusesEndsItOnTheMap) {
  StartAtStage(1);
  Play("until scene Run \n steer 10");
  // Far too fast to be believed, so nothing is earned and the second level stays shut.
  Broker::Publish(EndRunMessage{{LevelResultType::Success, 320, 320, 1, false}});
  Play("until text CONTINUE \n wait 0.5");
  // The message claims success, but the end screen has to follow the backend's answer and shows no
  // star.
  EXPECT_EQ(EndScreen::EndScreenController::Instance()->endScreenView->GetModel().Stars, 0);
  EXPECT_TRUE(Shows("TRY AGAIN!"));
  Play("menu");
  ExpectFreeMap();
  EXPECT_TRUE(Play("player")["stored"]["stars"].Members().empty());
}

TEST_F(Onboarding, AnUpgradeThatCannotBePaidIsLeftOut) {
  // Two ways of being unable to pay: without coins, or with a single card. Either way stage 4 has
  // to end without asking for the upgrade.
  for (const Backend::Arrangement& account :
       {Backend::Arrangement{.coins = 0}, Backend::Arrangement{.cards = {{"CHARACTER_FROG", 1}}}}) {
    StartAtStage(4, account);
    Play("until scene Menu \n wait 1");
    ExpectFreeMap();
    EXPECT_EQ(Player().GetItemData("CHARACTER_FROG").Level, 1);
    Quit();
    // Clears the contents and keeps the folder, after the game has quit and let go of it.
    // Otherwise the second account would start with the first one's progress.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
  }
}

TEST_F(Onboarding, ARefusedUpgradeLiftsTheMask) {
  StartAtStage(4);
  Play("until scene Menu");
  for (const char* name : {"CharactersTab", "CHARACTER_FROG"}) TapOnly(name);
  const int coins = Player().Coins.Value();
  // Takes the coins away with the popup already open, so the button can still be tapped and the
  // refusal follows the tap.
  Console().Arrange({.coins = 0});
  TapOnly("ItemUpgradeButton");
  // The close button can be reached only if the refusal has lifted the mask.
  Play("wait 1 \n tap object ItemCloseButton \n wait 1");
  // The coins are put back before ExpectFreeMap compares what is shown with what is stored.
  Console().Arrange({.coins = coins});
  ExpectFreeMap();
}

TEST_F(Onboarding, AnUpgradeWithoutTheNetworkSaysSoAndCanBeTriedAgain) {
  StartAtStage(4);
  Play("until scene Menu");
  for (const char* name : {"CharactersTab", "CHARACTER_FROG"}) TapOnly(name);
  Play("network down");
  TapOnly("ItemUpgradeButton");
  Play("until text \"No connection\" 12 \n network up");
  // TapOnly also proves that the mask still points at this very button after the failure, so the
  // player is neither stuck nor let go.
  TapOnly("ItemUpgradeButton");
  Play("onboard");
  EXPECT_EQ(Player().GetItemData("CHARACTER_FROG").Level, 2);
  ExpectFreeMap();
}

TEST_F(Onboarding, AHoleClosesToTouchesAtOnce) {
  StartAtStage(2);
  Play("until scene Menu \n wait 1");
  ScreenMask& mask = *ScreenMaskInstance::Instance();
  mask.ClearHoles();
  Refused("tap object CharactersTab");
  // The hole is as large as the mask itself, so the point tested below lies inside it wherever the
  // layout puts it.
  const Subscription hole = mask.CreateHole(mask);
  EXPECT_TRUE(mask.IsRaycastLocationValid({300, 300}));
  // Disposing twice must do no harm. No frame is played before the check, so the hole has to close
  // at once and not with an animation.
  for (int time = 0; time < 2; ++time) hole.Dispose();
  EXPECT_FALSE(mask.IsRaycastLocationValid({300, 300}));
}

TEST_F(Onboarding, APawNeverLeavesTheScreenWhileItBobs) {
  // One common phone shape, one much wider and one much taller, because the paw's place depends on
  // the room around its button.
  for (const char* size : {"540x960", "768x1024", "540x1260"}) {
    Start(std::string("--account veteran --size ") + size);
    Play("until scene Menu \n wait 1 \n tap object CharactersTab \n wait 2 \n tap object CHARACTER_DUVIR \n wait 0.02");
    HomeScreen::HomeScreenController::Instance()->SetScreenMaskOnButton(HomeScreen::ButtonType::Mountains);
    const Subscription select = Characters::CharactersInfoPopup::Instance()->SetScreenMaskOnPurchaseButton();
    const auto paws = ScreenMaskInstance::Instance()->Object().GetAllInChildren<ScreenMaskHoleWithPaw>();
    // One paw for the tab and one for the purchase button.
    ASSERT_EQ(paws.size(), 2u);
    // Eight looks 0.13 apart cover about one unit of time, so the paw is caught at different
    // points of its movement.
    for (int step = 0; step < 8; ++step) {
      Play("wait 0.13");
      for (ScreenMaskHoleWithPaw* hole : paws) {
        const Rect box = hole->paw->Rectangle().ScreenRect();
        // Takes the smaller of the two edges because a flipped paw may have them swapped. Half a
        // pixel is allowed for rounding.
        EXPECT_GE(std::min(box.min.y, box.max.y), -0.5f) << size;
        EXPECT_LE(std::max(box.min.y, box.max.y), Screen::Size().y + 0.5f) << size;
      }
    }
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
  }
}

TEST_F(Onboarding, APawCoversNoTextOfItsPopupButThatOfItsOwnControl) {
  using Characters::CharactersInfoPopup;
  for (const char* window : {"540x960", "768x1024", "540x1170"}) {
    Start(std::string("--account veteran --size ") + window);
    Play("until scene Menu \n wait 1 \n tap object CharactersTab \n wait 2 \n tap object CHARACTER_FROG \n wait 1");
    CharactersInfoPopup& view = *CharactersInfoPopup::Instance();
    // The panel that holds the popup's ribbon: what lies behind it is dimmed twice over.
    const Rect popup = RectTransform::Of(*view.header->Object().Parent()->Parent()).ScreenRect();
    using Pointer = Subscription (CharactersInfoPopup::*)();
    // Pointers to members let both buttons pass through the same checks.
    const std::pair<const char*, Pointer> buttons[] = {
        {"upgrade", &CharactersInfoPopup::SetScreenMaskOnUpgradeButton},
        {"purchase", &CharactersInfoPopup::SetScreenMaskOnPurchaseButton}};
    for (const auto& [name, button] : buttons) {
      const Subscription pointing = (view.*button)();
      auto& hole = *ScreenMaskInstance::Instance()->Object().GetInChildren<ScreenMaskHoleWithPaw>();
      // Pictures are taken only when the environment names a folder for them; the checks do not
      // need them.
      if (const char* folder = std::getenv("PELMAR_PICTURES"))
        Play(fmt::format("wait 0.5 \n shot {}/paw-{}-{}.png", folder, window, name));
      for (int step = 0; step < 8; ++step) {
        const Json screen = Play("wait 0.13 \n screen");
        const Rect opening = hole.image->Rectangle().ScreenRect();
        const Rect paw = hole.paw->Rectangle().ScreenRect();
        for (const Json& text : screen["texts"].Items()) {
          const Json::Array& place = text["rect"].Items();
          const Vec2 size(*place[2].AsFloat(), *place[3].AsFloat());
          // Turns the text's rectangle into pixels from the bottom. On 540x960, a text at 0.1, 0.2
          // of size 0.5 by 0.1 gets its lower left corner at 54, 1 - 0.2 - 0.1 = 0.7 of the
          // height, or 672, and is 270 by 96 large.
          const Vec2 low = Vec2(*place[0].AsFloat(), 1 - *place[1].AsFloat() - size.y) * Screen::Size();
          const Rect box{low, low + size * Screen::Size()};
          // Leaves out the label inside the hole, which the paw may cover, and texts outside the
          // popup.
          if (opening.Contains(box.Center()) || !popup.Contains(box.Center())) continue;
          const Rect both = paw.Intersection(box);
          // Counts an overlap only when it has both width and height; edges that merely touch are
          // allowed.
          EXPECT_FALSE(both.min.x < both.max.x && both.min.y < both.max.y)
              << text.Dump() << " at " << window << ", " << name;
        }
      }
      // The lookup above returns a single hole, so this one must be gone before the next button's
      // is fetched.
      pointing.Dispose();
    }
    Quit();
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
  }
}

// A stage to start at and the scripts to play, in order, before the game is killed.
struct Interruption {
  int stage;
  std::vector<const char*> steps;
};

/// Each stage is played up to each of its steps, where the game is quit.
const Interruption kStages[] = {
    {1, {"until scene Run \n steer 60", "ride", "wait 9 \n tap object ContinueButton \n until scene Menu \n wait 1"}},
    {2,
     {"until scene Menu \n wait 1 \n tap object CharactersTab \n wait 2", "tap object GEAR_SNOWBOARD_BASIC \n wait 1",
      "tap object ItemPurchaseButton"}},
    {3, {"until scene Menu \n wait 3 \n tap object LEVEL_FRESHSNOW_2_DLC", "until scene Run \n ride"}},
    {4,
     {"until scene Menu \n wait 1 \n tap object CharactersTab \n wait 2 \n tap object CHARACTER_FROG \n wait 1",
      "tap object ItemUpgradeButton", "wait 1", "wait 7 \n tap object ItemPurchaseButton \n wait 1"}}};

std::vector<Interruption> Interruptions() {
  std::vector<Interruption> all;
  for (const auto& [stage, steps] : kStages) {
    // Makes one case of each beginning of a stage's list. Stage 1 with three steps yields cases of
    // one, two and three steps; all four stages together give 3 + 3 + 2 + 4 = 12.
    for (auto last = steps.begin(); last != steps.end(); ++last) all.push_back({stage, {steps.begin(), last + 1}});
  }
  return all;
}

// Onboarding is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class InterruptedOnboarding : public Onboarding, public ::testing::WithParamInterface<Interruption> {};

/// The game is killed without warning, as a phone's system would.
TEST_P(InterruptedOnboarding, StillReachesTheFreeMap) {
  StartAtStage(GetParam().stage);
  // This first game merely writes the preferences and the account. It quits before another process
  // opens the same data folder.
  Quit();
  {
    // Lives in a block of its own, so that the process is gone before Restart opens the folder
    // again.
    DriveProcess game({"--data", DataFolder().string()});
    for (const char* step : GetParam().steps) {
      // Execute takes one command at a time, so a step is split at its line breaks, and each reply
      // must report success or the case would stop at the wrong place.
      std::istringstream lines{std::string(step)};
      for (std::string command; std::getline(lines, command);) {
        ASSERT_THAT(game.Execute(command), ::testing::StartsWith(R"({"ok":true)")) << command;
      }
    }
  }
  Restart();
  // That game's clock went on while this one's stood still.
  Play("clock 3600 \n onboard");
  ExpectFreeMap();
  // Level 2 and not 3: a case killed after the upgrade was paid must not pay for it again.
  EXPECT_EQ(Player().GetItemData("CHARACTER_FROG").Level, 2);
}

// Gives a failing case a readable name, such as Stage2Step3 for stage 2 after three steps.
// GoogleTest finds it by argument type, so it must stay in the namespace of Interruption.
void PrintTo(const Interruption& at, std::ostream* out) { *out << "Stage" << at.stage << "Step" << at.steps.size(); }

INSTANTIATE_TEST_SUITE_P(, InterruptedOnboarding, ::testing::ValuesIn(Interruptions()));

}  // namespace
}  // namespace Pelmar::Testing
