/*
 * Plays the test run scene through its on-screen panels and checks the ride, the settings that
 * outlast a restart and the handling of bad input. SetUp starts the game and calls SetOff, which
 * gets the ride going with a few taps. A restart builds a new engine, so a test calls AwaitRestart
 * and then SetOff again before it goes on.
 */
#include "Journey.h"
#include "engine/scene/SceneManager.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/extras/testrun/DeveloperTools.h"
#include "game/framework/BackendRequests.h"
#include "game/run/GameEngine.h"
#include "game/run/camera/EndCameraEffect.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Testing {
namespace {

class TestScene : public Journey {
 protected:
  void SetUp() override {
    // The pause menu only offers to quit once the onboarding is over.
    Start(
        "--mode testrun --backend http://127.0.0.1:1 --pref OnboardStage1=1 --pref OnboardStage2=1 --pref "
        "OnboardStage3=1 --pref OnboardStage4=1");
    SetOff();
  }

  void SetOff() { Play("until scene TestRun \n wait 2.5 \n tap object TuningButton \n tap 0.5 0.8 \n wait 0.5"); }
  void AwaitRestart() {
    // Holds the engine of this moment and waits until it is destroyed. Call it before the restart
    // happens, or it waits for the next one.
    const Ref<GameEngine> engine = GameEngine::Instance();
    GetDriver().RunUntil([engine] { return !engine; }, "the restart", 90);
  }
  void Press(const std::string& button, int times) {
    for (int i = 0; i < times; ++i) Play("tap object " + button);
  }
  static ActiveCharacterManager& Riders() { return *ActiveCharacterManager::Instance(); }
};

TEST_F(TestScene, ItsPanelsChangeTheRide) {
  Press("GodModeSwitch", 1);
  EXPECT_TRUE(Hub().LocalData().IsGod.Value());
  Press("CoarseSpeedDown", 12);
  Press("SpeedUp", 2);
  Press("TurnDown", 1);
  Press("BoostUp", 1);
  Play("wait 3");
  EXPECT_TRUE(Shows("max speed\n3.02"));
  EXPECT_TRUE(Shows("turn speed\n1.39"));
  EXPECT_TRUE(Shows("(1.21)->121%"));
  const float before = Riders().CharacterControllerPosition().z;
  Play("wait 1");
  // The distance covered in a second is the square of the speed shown: 3.02 * 3.02 is about 9.12,
  // give or take 0.5.
  EXPECT_NEAR(Riders().CharacterControllerPosition().z - before, 3.02f * 3.02f, 0.5f);

  Play("tap object EyeCandySlider \n wait 0.1");
  EXPECT_EQ(Hub().LocalData().EyeCandy.Value(), EyeCandy::Some);
  EXPECT_TRUE(Shows("Some"));
}

TEST_F(TestScene, StartsAgainAfterACrashAndAfterQuittingWithWhatIsKept) {
  Press("KeptTurnUp", 3);
  Press("TriggersSwitch", 1);
  AwaitRestart();
  SetOff();
  EXPECT_FLOAT_EQ(Riders().TurnSpeed(), 1.7f);
  EXPECT_TRUE(Hub().LocalData().ShowTriggers.Value());
  Play("tap object TuningButton \n tap object PauseButton \n wait 1 \n tap object EndRunButton");
  AwaitRestart();
  SetOff();
  // The scene has been started three times by now, yet there must be one such object, not one for
  // each start.
  EXPECT_EQ(World::Get<SceneManager>().Kept().GetAllInChildren<PersistValuesDev>().size(), 1u);
  EXPECT_FALSE(BackendClient().IsAvailable());
}

TEST_F(TestScene, BadInputAndUnfinishedToolsDoNoHarm) {
  CrashSettings& settings = *ActiveScene().GetInChildren<CrashSettings>();
  const float angle = settings.crash->RotatePos;
  settings.CrashTime->SetText("2.5");
  // Not a number. The time entered before it is applied, but the angle stays as it was although 90
  // is valid.
  settings.Zoom->SetText("far");
  settings.AngleToRotateTo->SetText("90");
  Press("CrashApplyButton", 1);
  EXPECT_EQ(settings.crash->RotateTime, 2.5f);
  EXPECT_EQ(settings.crash->RotatePos, angle);

  ExpectError("not implemented");
  ActiveScene().AddChild().Add<ModifySpeed>();
  Play("wait 0.5");
  EXPECT_TRUE(GameEngine::Instance()->Running);
  EXPECT_TRUE(Shows("FPS: 60"));
}

}  // namespace
}  // namespace Pelmar::Testing
