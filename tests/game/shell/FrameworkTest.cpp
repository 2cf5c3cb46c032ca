/*
 * Checks text formatting, error texts, the game timer, fades, chained loading and the queue behind
 * the loading screen. Fades, chains and tasks are streams, so their tests subscribe, let time run
 * and record what completes and in which order. The timer test builds a world of its own to
 * control the wall clock.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetError.h"
#include "engine/rx/Broker.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Modifiers.h"
#include "game/framework/BackendRequests.h"
#include "game/framework/Constants.h"
#include "game/framework/Timer.h"
#include "game/framework/loading/Observable.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/framework/ui/VillageController.h"
#include "game/framework/utils/Formatters.h"
#include "game/shell/SplashScreenCanvas.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/shell/UILocker.h"
#include "scenes/shell/ShellScenes.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

using FrameworkTest = WorldTest;

TEST(FormattersTest, GiveTheTextsThatPlayersSee) {
  using namespace Constants;
  // Currency is rounded: 1550 is 1.55 thousand and becomes 1.6K, and 999999 becomes 1000K, since
  // the last form starts only at 1000000. The star text cuts 45500 ms down to 45S instead. The
  // file hash follows the last underscore of the path; the underscore and slash in the query must
  // not be taken for it.
  const std::pair<std::string, std::string> cases[] = {
      {FormatCurrency(999), "999"},
      {FormatCurrency(1000), "1K"},
      {FormatCurrency(1550), "1.6K"},
      {FormatCurrency(999999), "1000K"},
      {FormatCurrency(1000000), "@_@"},
      {FormatTime(12345), "12.35s"},
      {FormatTime(0), "0.00s"},
      {FormatTimeScore(1500) + FormatTimeScore(2000), "1.5s2s"},
      {GetLeaderboardRankTextFormatted(998) + GetLeaderboardRankTextFormatted(999), "#998#999+"},
      {GetLeaderboardScoreTextFormatted(LevelType::Boss, 5, 5, 0), "/"},
      {GetLeaderboardScoreTextFormatted(LevelType::CollectItems, 7, 30000, 1),
       "<color=#E15D9AFF>7 X</color>\n<size=20><color=#3D7DB6>30.0S</color></size>"},
      {GetStarsAchievmentFormatted(LevelType::Timetrial, 45500, 0), "FINISH UNDER <color=#E15D9AFF>45S</color>"},
      {GetStarsAchievmentFormatted(LevelType::Checkpoints, 4, 9000),
       "SKI THROUGH <color=#E15D9AFF>4 GATES</color> AND REACH FINISH LINE<color=#E15D9AFF> UNDER 9S</color >"},
      {GetFileHashString("http://a/b_c/LEVEL_A_1_DLC_abc123?v=x_2/3"), "abc123"},
      {Observable::CommonBundleName("LEVEL_FRESHSNOW_ENDLESS_DLC"), "LEVEL_FRESHSNOW_COMMON_DLC"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(BackendRequestsTest, AFailureTellsThePlayerWhatWentWrongAndTheLogNothingPrivate) {
  using ::testing::HasSubstr;
  using ::testing::Not;
  const Core::BackendResponseErrorException refused(Services::BackendResponse(Json::Parse(R"({
    "error": {"error": "Not enough coins", "code": 7}, "authToken": "t0ken", "scriptData": {"secret": "s3cret"}})")));
  EXPECT_EQ(refused.ServerError.error, "Not enough coins");
  // The message may quote the error but not the response's other fields, since what() is the text
  // meant for the log.
  EXPECT_THAT(refused.what(), HasSubstr("Not enough coins"));
  EXPECT_THAT(refused.what(), Not(HasSubstr("t0ken")));
  EXPECT_THAT(refused.what(), Not(HasSubstr("s3cret")));
  EXPECT_EQ(Core::ReasonOf(std::make_exception_ptr(refused)), "Not enough coins");
  // This error's own text holds an address with a token, so the player gets a general sentence in
  // its place.
  const Error damaged = std::make_exception_ptr(AssetError("http://host/LEVEL_A_1_DLC_ab?token=t0ken is damaged"));
  EXPECT_EQ(Core::ReasonOf(damaged), "Part of the game couldn't be loaded.");
}

TEST(TimerTest, KeepsFractionsSkipsStopsAndIgnoresTheClockBeingSet) {
  double wall = 1e9;
  World world({.wallClock = [&wall] { return wall; }});
  const auto runFor = [&world](double seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) world.Frame(1.0 / 60, false);
  };
  Timer timer(Constants::GameTimerRate);
  timer.Start();
  runFor(5);
  // A second start must neither reset the value nor count time twice: 5 s before and 5 s after
  // make 10000, and the 3 s after Stop add nothing.
  timer.Start();
  wall -= 3600;  // the player sets the clock back an hour
  runFor(5);
  timer.Stop();
  runFor(3);
  EXPECT_EQ(timer.Value(), 10000);
}

TEST_F(FrameworkTest, AFadeThatIsReplacedNeverEnds) {
  GameObject& panel = GameObject::Create();
  FadeOut(panel).WhenCompleted(bag, [] { FAIL(); });
  // The fade-out gets halfway here, so the fade-in that replaces it has half the alpha left to
  // cover and is done in another 0.1 s.
  RunFor(0.1);
  bool shown = false;
  FadeIn(panel).Subscribe(bag, [&] { shown = true; });
  RunFor(0.1);
  EXPECT_TRUE(shown) << "half the way takes half the time";
  EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(FrameworkTest, AScreenReportsOnlyTheFadesThatFinish) {
  auto& village = GameObject::Create().Add<VillageController>();
  village.submenu = GameObject::Create().Add<Submenu>();
  std::string seen;
  village.Displayed().Subscribe(bag, [&] { seen += "+"; });
  village.Hidden().Subscribe(bag, [&] { seen += "-"; });
  // The first Hide and the Display after it are both cut off, so neither reports. The later Hide
  // completes with "-", and the two Displays in a row give a single "+".
  village.Hide();
  village.Display();
  RunFor(0.5);
  village.Hide();
  RunFor(1);
  EXPECT_FALSE(village.submenu->Object().ActiveSelf());
  village.Display();
  village.Display();
  RunFor(2);
  EXPECT_EQ(seen, "-+");
}

TEST_F(FrameworkTest, AChainStopsAtItsFirstError) {
  Subject<> first;
  std::vector<float> progress;
  bool failed = false;
  // A step is called only once the one before has completed. The error of the second ends the
  // chain, so the third is never called and progress is told once, at one of three.
  Observable::Chain({[&] { return first; }, [] { return Rx::Throw(MakeError("second")); },
                     []() -> Stream<> { throw std::logic_error("third"); }},
                    [&](float done) { progress.push_back(done); })
      .WhenCompleted(bag, [] { FAIL(); }, [&](const Error& error) { failed = ErrorText(error) == "second"; });
  first.OnCompleted();
  EXPECT_TRUE(failed);
  EXPECT_THAT(progress, testing::ElementsAre(1.0f / 3));
}

TEST_F(FrameworkTest, LoadingTasksRunInTurnUnderOneLoadingScreen) {
  auto& scenes = World::Get<SceneManager>();
  scenes.Register(Scenes::kSplashScreen, Scenes::BuildSplashScreenScene);
  scenes.Register(Scenes::kCore, [](GameObject&) {});
  scenes.LoadAsync(Scenes::kSplashScreen);
  RunFor(2);
  SplashScreenTaskManager& tasks = *SplashScreenTaskManager::Instance();
  const SplashScreenCanvas& canvas = *tasks.splashScreenCanvas;
  ASSERT_FALSE(tasks.IsShown());

  const Subject<> slow;
  std::string order;
  tasks.EnqueueTask("Slow", [&] { return order += "a", Stream<>(slow); });
  tasks.EnqueueTask({}, [&] {
    // Queued while this task runs, so c has to wait for b to end; run at once, it would make the
    // order "acb".
    tasks.EnqueueTask({}, [&] { return order += "c", Stream<>(); });
    return order += "b", Stream<>();
  });
  RunFor(0.2 + 1.9);
  EXPECT_EQ(order, "a");
  EXPECT_FALSE(canvas.proressbarContainer->ActiveSelf());
  RunFor(1.1);
  EXPECT_TRUE(canvas.proressbarContainer->ActiveSelf());
  EXPECT_FLOAT_EQ(canvas.progressbar->fillAmount, 0.5f);
  EXPECT_EQ(canvas.description->text, "Slow<alpha=#00>...");

  slow.OnCompleted();
  // No frame has passed since the slow task ended, so the waiting tasks must run within that call.
  EXPECT_EQ(order, "abc");
  RunFor(0.6);
  // Arrives while the loading screen fades out; as it never completes, the screen has to come back
  // and stay.
  tasks.EnqueueTask({}, [] { return Rx::Never(); });
  RunFor(1);
  EXPECT_EQ(canvas.canvasGroupFader->Object().Get<CanvasGroup>()->alpha, 1) << "a new task takes back the fade-out";
}

}  // namespace
}  // namespace Pelmar
