/*
 * Plays whole runs through the game's own screen and checks what the player sees and can do there:
 * objectives, timer, pause menu and the paid skip. A test starts the game, sends it scripted
 * commands with Play, then compares labels, statistics, the time scale and the input lock. Game
 * and test share one process, so a test can also publish messages or call a presenter directly to
 * reach moments that taps hardly hit. The skip tests begin at ReachSkipOffer and mostly end by
 * proving that the rider moves again and what the skip cost.
 */
#include "Journey.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterSetupScript.h"
#include "game/framework/BackendRequests.h"
#include "game/levels/kinds/BossLevelDescriptor.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/hud/CommonGameUIController.h"
#include "game/run/hud/DistanceProjector.h"
#include "game/run/hud/GameUIManager.h"
#include "game/run/hud/LevelUIStars.h"
#include "game/run/hud/LevelUIs.h"
#include "game/run/pause/PauseManager.h"
#include "game/run/skip/SkipDistancePresenter.h"
#include "game/run/taptoplay/TapToPlayController.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"

namespace Pelmar::Testing {
namespace {

constexpr char kEndless[] = "LEVEL_FRESHSNOW_ENDLESS_DLC";

// In milliseconds, while the waits in the scripts are in seconds.
int Duration() { return RunStatistics::Instance().Duration().Value(); }
int Distance() { return RunStatistics::Instance().DistancePassed().Value(); }
// Coins picked up on the slope are taken off, so a price can be checked in mid-ride: 100 at the
// start must read 80 after a skip, whatever the rider has collected.
int CoinsBesideThisRuns() { return Player().Coins.Value() - RunStatistics::Instance().CoinsCollected().Value(); }

template <class T>
T& Find() {
  return *Ref(World::Get<SceneManager>().FindComponent<T>());
}

// Each star owns a third of the bar, filled evenly between thresholds: 75 lies halfway from 50 to
// 100, so 1/3 + 1/6 = 0.5. Time runs the other way, from full to empty: 15 s is half of the 30 s
// that keep three stars, so 1 - 1/6 = 5/6.
TEST(StarBar, GivesEachStarAThird) {
  const std::pair<int, float> counts[] = {{0, 0}, {50, 1 / 3.f}, {75, 0.5f}, {149, 0.9933f}, {150, 1}, {900, 1}};
  for (const auto& [value, progress] : counts) EXPECT_NEAR(StarProgress(value, 50, 100, 150), progress, 1e-3f) << value;
  const std::pair<int, float> times[] = {{0, 1}, {15'000, 5 / 6.f}, {30'000, 2 / 3.f}, {45'000, 1 / 3.f}, {61'000, 0}};
  for (const auto& [time, progress] : times) {
    EXPECT_NEAR(TimeStarProgress(time, 60'000, 45'000, 30'000), progress, 1e-3f) << time;
  }
}

class RunInterface : public Journey {
 protected:
  void Open(const std::string& level) {
    Start("--account veteran");
    Play("play " + level);
  }

  void SetOff(const std::string& level = "LEVEL_FRESHSNOW_1_DLC") {
    Open(level);
    Play("tap object PlayTouchArea\nwait 0.5");
  }

  // Changes the account on the backend's side alone. The running game keeps its old numbers until
  // it hears from the backend again, which ARefusedSkipSaysWhyAndCorrectsTheCoins relies on.
  static void Arrange(const Backend::Arrangement& arrangement) {
    Services::BackendConsole(World::Get<Services::BackendConnection>()).Arrange(arrangement);
  }

  // Starts twice: the account has to be there before it can be arranged, and the restart makes the
  // game load the new coins and stars. The stars on the endless level decide whether a skip is
  // offered; one is too few.
  void ReachSkipOffer(int stars, int coins = 100) {
    Start("--account veteran");
    Play("until scene Menu");
    Arrange({.coins = coins, .stars = {{kEndless, stars}}});
    Restart();
    Play(std::string("play ") + kEndless + "\ntap object PlayTouchArea\nwait 0.5");
  }

  bool IsLocked() { return Play("screen")["locked"].AsBool().value(); }

  // A run that is paused, locked or stopped fails here: in 1.5 s the timer must gain 1500 ms, give
  // or take 100, and the distance more than 3.
  void ExpectRiding() {
    const int duration = Duration();
    const int distance = Distance();
    Play("wait 1.5");
    EXPECT_NEAR(Duration() - duration, 1500, 100);
    EXPECT_GT(Distance(), distance + 3);
    EXPECT_FALSE(IsLocked());
  }

  // The rider waits after the landing until the tap, so the ride is checked after it.
  void LandAndRideOn() {
    Play("until text \"TAP TO CONTINUE\" 20\nwait 0.3\ntap object SkipResumeArea");
    ExpectRiding();
  }
};

TEST_F(RunInterface, TheObjectivesComeAndGoAndATapStartsTheRun) {
  Open("LEVEL_FRESHSNOW_1_DLC");
  EXPECT_TRUE(Shows("REACH " + std::to_string(LoadedLevelDescriptor()->Star2()) + "M"));
  Play("tap object ObjectivesCloseButton\nwait 1.2");
  EXPECT_FALSE(Shows("REACH"));
  EXPECT_FALSE(GameEngine::Instance()->Running);
  Play("until text \"TAP TO PLAY\" 5\nsteer 40");
  EXPECT_FALSE(Shows("TAP TO PLAY"));
  EXPECT_EQ(Find<DistanceLevelUI>().distance->text, std::to_string(Distance()) + "m");

  CommonGameUIController::Instance()->Display(CommonGameUIView::Options::HidePauseButton);
  Refused("tap object PauseButton");
}

TEST_F(RunInterface, TheFirstRunsTextsHoldTheStartBackUntilTheLast) {
  Open("LEVEL_FRESHSNOW_1_DLC");
  int taps = 0;
  Bag bag;
  // The bag is declared after the counter and so goes first, which leaves no subscription holding
  // a dead reference.
  Broker::Receive<Run::TapToStartClickMessage>().Subscribe(bag, [&] { ++taps; });
  Run::TapToPlayControllerInstance::Instance()->DisplayWithTutorialSequence(false);
  Play("until text \"Welcome to Pelmar Ridge!\" 3\ntap 0.5 0.6\nwait 1.2\ntap 0.5 0.6");
  Play("until text \"Hold your phone\" 2.3\nwait 1.2\ntap 0.5 0.6");
  // Two taps in the first script and one in the second have been reported, yet the run still
  // waits. The fourth, on the last text, starts it.
  EXPECT_EQ(taps, 3);
  EXPECT_FALSE(GameEngine::Instance()->Running);
  Play("until text \"See if you can\" 1.5\ntap 0.5 0.6");
  EXPECT_TRUE(GameEngine::Instance()->Running);
}

TEST_F(RunInterface, TheBossDisplayCountsDownAndShowsItsLives) {
  SetOff("LEVEL_FRESHSNOW_8_DLC");
  auto& boss = dynamic_cast<BossLevelDescriptor&>(*LoadedLevelDescriptor());
  const BossLevelUI& display = Find<BossLevelUI>();
  // The label counts seconds and the level milliseconds. The tolerance of 10 leaves room for a
  // label with two decimals, such as 57.34 for 57,340 ms left.
  EXPECT_NEAR(std::stof(display.timer->text) * 1000, static_cast<float>(boss.time - Duration()), 10);
  boss.BossLifes.Set(1);
  EXPECT_TRUE(display.bossLifeIcons.at(0)->ActiveSelf());
  EXPECT_FALSE(display.bossLifeIcons.at(1)->ActiveSelf());
}

TEST_F(RunInterface, APauseHoldsTheRunAndKeepsTheMute) {
  SetOff();
  // The second trip to the background meets a game that is already paused, and must not set it
  // going again.
  Play("background\nforeground\nwait 0.5\nbackground\nforeground");
  const std::pair held(Duration(), Distance());
  Play("tap object MuteButton\nwait 2");
  EXPECT_EQ(std::pair(Duration(), Distance()), held);
  Play("tap object ResumeButton");
  ExpectRiding();

  Play("tap object PauseButton\nwait 0.5\ntap object EndRunButton\nuntil scene Menu");
  EXPECT_EQ(Time::Scale(), 1);
  ExpectShownIsStored();
  Restart();
  // UnmuteButton can be tapped here because the mute chosen before the restart was kept.
  Play("play LEVEL_FRESHSNOW_1_DLC\nsteer 5\ntap object PauseButton\nwait 0.5\ntap object UnmuteButton");
  EXPECT_FALSE(Hub().LocalData().MuteAllSounds.Value());
}

TEST_F(RunInterface, LeavingTheMenuWhileItFadesInDoesNotStopTime) {
  SetOff();
  // After 0.05 s the menu is still fading in. Whatever that fade does to the time scale must not
  // come after the menu has closed, or the run would stand still.
  Play("tap object PauseButton\nwait 0.05\ntap object ResumeButton");
  ExpectRiding();
  Play("tap object PauseButton\nwait 0.05\ntap object EndRunButton\nwait 0.3");
  EXPECT_EQ(Time::Scale(), 1);
  Play("until scene Menu");
}

TEST_F(RunInterface, EndRunOnlyClosesTheMenuOnceTheRunIsDecided) {
  SetOff();
  Play("tap object PauseButton");
  // The crash comes while the menu is open, so its result has to wait until the menu is gone.
  // EndRunButton then just closes the menu: the scene is still Run eight seconds later.
  Broker::Publish<Run::PlayerDeathMessage>();
  Play("wait 0.5");
  EXPECT_FALSE(Shows("Fail")) << "not over the menu";
  Play("tap object EndRunButton\nwait 0.5");
  EXPECT_TRUE(Shows("Fail"));
  Play("wait 7.5");
  EXPECT_FALSE(PauseManager::Instance()->IsPaused());
  EXPECT_EQ(GetDriver().ActiveScene(), "Run");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunInterface, ASkipIsBoughtLandsAndRidesOn) {
  ReachSkipOffer(3);
  Play("tap object SkipButton");
  // Read after the tap, since the timer must stand still from here until the rider goes on, even
  // through a pause in between.
  const int duration = Duration();
  EXPECT_TRUE(IsLocked());
  Play("until text \"TAP TO CONTINUE\" 4\ntap object PauseButton\nwait 0.5\ntap object ResumeButton\nwait 1");
  EXPECT_EQ(Duration(), duration);
  EXPECT_NEAR(Distance(), LoadedLevelDescriptor()->Star2(), 15);
  EXPECT_EQ(Find<DistanceProjector>().LineText->text, "2 STARS");
  // A skip costs 20 of the 100 coins, and the backend must have stored the same 80 that the screen
  // shows.
  EXPECT_EQ(ExpectShownIsStored()["coins"].AsInt(), 80);

  LandAndRideOn();
  EXPECT_NEAR(ActiveCharacterManager::Instance()->CharacterControllerPosition().y, -25, 0.5) << "on the lower ground";
  Play("steer " + std::to_string(Distance() + 250));
  EXPECT_FALSE(Shows("TAP TO CONTINUE"));
  Play("ride 0\nwait 5");
  ExpectShownIsStored();
}

TEST_F(RunInterface, ARiderWhoNeverLandsDoesNotKeepTheLock) {
  ReachSkipOffer(2);
  // Physics does not move a kinematic body, so this rider never comes down. The lock still holds
  // after 4 s but must be given up within the next 3.
  ActiveCharacterManager::Instance()->Character()->PlayerRigidbody->isKinematic = true;
  Play("tap object SkipButton\nwait 4");
  EXPECT_TRUE(IsLocked());
  Play("until text \"TAP TO CONTINUE\" 3");
  EXPECT_FALSE(IsLocked());
}

TEST_F(RunInterface, TheSecondDisplayIsHiddenUntilAskedFor) {
  SetOff();
  Player().Coins.Set(1500);
  CommonGameUIController::Instance()->Hide();  // it lies over the same corner
  Play("wait 0.5");
  EXPECT_FALSE(Shows("1.5K"));
  GameUIManager::Instance()->Display();
  Play("wait 0.1");
  EXPECT_TRUE(Shows("1.5K"));
  Play("tap object PursePauseButton");
  EXPECT_TRUE(PauseManager::Instance()->IsPaused());
}

TEST_F(RunInterface, ASkipNeedsTwoStarsAndTheCoins) {
  ReachSkipOffer(1);
  Refused("tap object SkipButton");
  Quit();
  // One coin short of the price of 20. The button still takes the tap, but answers with a text
  // while the ride goes on.
  ReachSkipOffer(2, 19);
  Play("tap object SkipButton\nuntil text \"Not enough coins\" 1");
  ExpectRiding();
  Play("wait 2");
  Refused("tap object SkipButton");
}

TEST_F(RunInterface, ARefusedSkipSaysWhyAndCorrectsTheCoins) {
  ReachSkipOffer(2);
  // The game still believes in 100 coins, so the tap goes through to the backend. Its refusal must
  // bring the count down to 0.
  Arrange({.coins = 0});
  Play("tap object SkipButton\nwait 0.3");
  EXPECT_TRUE(Shows("Not enough"));
  ExpectRiding();
  EXPECT_EQ(CoinsBesideThisRuns(), 0);
}

TEST_F(RunInterface, ASenselessReplyCostsNothingAndAnErrorIsNoMarkup) {
  ReachSkipOffer(2);
  Run::SkipDistancePresenter& offer = *Run::SkipDistancePresenterInstance::Instance();
  // With the network down no real reply gets in between the two that are handed to the presenter
  // here. The first has a word where a distance belongs, and the offer must be open to a second
  // tap after it.
  Play("network down\ntap object SkipButton\nwait 0.3");
  offer.OnSuccess(Services::LogEventResponse(Json::Parse(R"({"scriptData": {"distance": "far"}})")));
  Play("wait 0.3\ntap object SkipButton\nwait 0.3");
  offer.OnFailure("<b>No</b>");
  Play("wait 0.3");
  EXPECT_TRUE(Shows("<b>No</b>"));
  ExpectRiding();
  EXPECT_EQ(CoinsBesideThisRuns(), 100);
}

TEST_F(RunInterface, AnUnansweredSkipLetsTheRunGoOnAndCanBeTriedAgain) {
  ReachSkipOffer(2);
  Play("network down\ntap object SkipButton\nwait 0.5\nuntil text \"SKIP TO\" 11");
  ExpectRiding();
  EXPECT_EQ(CoinsBesideThisRuns(), 100);

  // However the lossy network treats the request, the price is taken once: 80 coins remain, not
  // 60.
  Play("network lossy\ntap object SkipButton");
  LandAndRideOn();
  EXPECT_EQ(CoinsBesideThisRuns(), 80);
  Play("network up\ntap object PauseButton\nwait 0.5\ntap object EndRunButton\nuntil scene Menu");
  ExpectShownIsStored();
}

TEST_F(RunInterface, TheBackgroundDuringASkipLeavesAMenuThatAnswers) {
  ReachSkipOffer(2);
  // The menu stays open for 10 s in the middle of the skip. Resuming leads back into the skip, so
  // the lock is still on until the landing.
  Play("tap object SkipButton\nwait 0.5\nbackground\nforeground\nwait 10\ntap object ResumeButton");
  EXPECT_TRUE(IsLocked());
  LandAndRideOn();
}

TEST_F(RunInterface, AnOfferStillSlidingOutAfterACrashSellsNothing) {
  ReachSkipOffer(2);
  Broker::Publish<Run::PlayerDeathMessage>();
  // Called directly, as a tap might still hit the button while it slides out. Once the rider is
  // dead this must neither lock the screen nor charge.
  Run::SkipDistancePresenterInstance::Instance()->OnSkip();
  Play("wait 0.5");
  EXPECT_FALSE(IsLocked());
  EXPECT_EQ(CoinsBesideThisRuns(), 100);
}

TEST_F(RunInterface, ARunThatEndsDuringASkipLeavesNoLock) {
  ReachSkipOffer(2);
  // The run is left while the skip is still unanswered. The network returns afterwards, so a late
  // answer finds the menu and must not leave it locked.
  Play("network down\ntap object SkipButton\nbackground\nforeground\nwait 0.5\ntap object EndRunButton");
  Play("network up\nuntil scene Menu\nwait 1");
  EXPECT_FALSE(IsLocked());
  ExpectShownIsStored();
}

}  // namespace
}  // namespace Pelmar::Testing
