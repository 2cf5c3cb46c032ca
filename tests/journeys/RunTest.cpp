/*
 * Rides levels from start to end screen and checks the outcome, the backend's record, the slow
 * motion, the skip's landing ground and the slope's sound. Enter loads a level, Play("ride") or
 * Play("steer n") moves the rider and returns the run's numbers as JSON, and AwaitEndScreen waits
 * until the result is up. Two parameterized suites run over the level list that Levels builds.
 * Stored stars are read after the end screen has opened.
 */
#include <fmt/format.h>

#include "Journey.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterSetupScript.h"
#include "game/levels/LevelDescriptor.h"
#include "game/menu/endscreen/EndScreenController.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/hud/AbstractLevelUI.h"
#include "game/run/hud/DistanceProjector.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Testing {
namespace {

class RunJourney : public Journey {
 protected:
  void Enter(const std::string& level, const std::string& options = {}) {
    Start("--account veteran " + options);
    Play("play " + level);
  }
  static ActiveCharacterManager& Characters() { return *ActiveCharacterManager::Instance(); }
  /// The engine takes the rider away as the end screen opens.
  void AwaitEndScreen(double seconds) {
    GetDriver().RunUntil([] { return !Characters().Character(); }, "the end screen", seconds);
  }
  /// The name of the slope's sound that is playing, or "".
  static std::string SurfaceSound() {
    // Compares clips, not channel names, so it does not matter which channel plays the sound. With
    // several playing, the first channel in the hierarchy decides.
    const AudioManager& audio = *AudioManager::Instance();
    for (const AudioSource* channel : audio.Object().GetAllInChildren<AudioSource>()) {
      for (const char* name : {"OnSnow", "OnIce"}) {
        if (channel->IsPlaying() && channel->clip == audio.TryGetFx(name)->clip) return name;
      }
    }
    return "";
  }
  // A level without an entry on the backend counts as 0 stars.
  int StoredStars(const std::string& level) { return Play("player")["stored"]["stars"][level].AsInt().value_or(0); }
};

/// In map order, from the `from`th. A new level goes into its mountain's row.
std::vector<std::string> Levels(int from = 0) {
  const std::pair<const char*, std::vector<const char*>> mountains[] = {
      {"FRESHSNOW", {"1", "2", "3", "4", "5", "6", "7", "8", "ENDLESS"}},
      {"SUNBEACH", {"1", "2", "3", "4", "5", "6", "7", "8", "ENDLESS"}},
      {"STARFALL", {"1", "2", "3", "4", "5", "6", "7", "8", "ENDLESS"}}};
  std::vector<std::string> codes;
  for (const auto& [mountain, numbers] : mountains) {
    for (const char* number : numbers) codes.push_back(fmt::format("LEVEL_{}_{}_DLC", mountain, number));
  }
  // There are 27 codes, so Levels(1) gives 26, without LEVEL_FRESHSNOW_1_DLC. A `from` above 27
  // would step past the end of the list.
  return {codes.begin() + from, codes.end()};
}

/// FRESHSNOW_1 for LEVEL_FRESHSNOW_1_DLC.
std::string Named(const ::testing::TestParamInfo<std::string>& level) {
  constexpr std::string_view kPrefix = "LEVEL_", kSuffix = "_DLC";
  // LEVEL_FRESHSNOW_1_DLC has 21 characters; less 6 in front and 4 behind, 11 remain: FRESHSNOW_1.
  // The test framework accepts just letters, digits and underscores in such a name, and each must
  // be unique.
  return level.param.substr(kPrefix.size(), level.param.size() - kPrefix.size() - kSuffix.size());
}

class EveryLevel : public RunJourney, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryLevel, IsPassedWithTheStartingEquipmentAndTheBackendAgrees) {
  const std::string& level = GetParam();
  Enter(level);
  const Json run = Play("ride");
  // The whole reply is printed on failure, as the star count alone would not tell how the run
  // ended.
  EXPECT_GE(run["stars"].AsInt(), 1) << run.Dump();
  AwaitEndScreen(10);
  EXPECT_EQ(StoredStars(level), run["stars"].AsInt());
}

INSTANTIATE_TEST_SUITE_P(RunJourney, EveryLevel, ::testing::ValuesIn(Levels()), Named);

class LaterLevel : public RunJourney, public ::testing::WithParamInterface<std::string> {};

TEST_P(LaterLevel, GivesNoStarToARiderWhoDoesNotSteer) {
  Enter(GetParam());
  const Json run = Play("ride 0");
  // Reaching the goal is allowed as long as it earns no star; a level that hands one out without
  // steering is too easy. The first level is not held to this.
  EXPECT_TRUE(run["result"] == Json("Fail") || run["stars"] == Json(0)) << run.Dump();
}

INSTANTIATE_TEST_SUITE_P(RunJourney, LaterLevel, ::testing::ValuesIn(Levels(1)), Named);

TEST_F(RunJourney, ACrashIsARagdollInSlowMotionAndEndsWithoutTheBackend) {
  Enter("LEVEL_FRESHSNOW_6_DLC");
  // The network goes down before the ride, so the end screen has to open without an answer from
  // the backend.
  EXPECT_EQ(Play("network down\nride 0")["dead"], Json(true));
  Play("wait 1.5");
  // Slow motion is still on 1.5 s after the crash, and must be over once the end screen is there.
  EXPECT_NEAR(Time::Scale(), 0.37f, 0.001f);
  EXPECT_EQ(Characters().Character()->PuppetRigScript->state, PuppetRig::State::Dead);
  AwaitEndScreen(6);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunJourney, SlowMotionKeepsAPauseAndEndsWithTheScene) {
  Enter("LEVEL_FRESHSNOW_6_DLC");
  Play("ride 0\nwait 0.3");
  // A pause in the middle of the slow motion. Were the slow motion to go on writing its own scale,
  // the 0 would not last these 4 s.
  Time::SetScale(0);
  Play("wait 4");
  EXPECT_EQ(Time::Scale(), 0);
  // Leaves a scale other than 1 standing, so that the change of scene has something to put right,
  // for the time as well as for the pitch of the sounds.
  Time::SetScale(0.5f);
  Hub().SwitchToMenuMode();
  GetDriver().RunUntil([] { return !GameEngine::Instance(); }, "the run to go");
  EXPECT_EQ(Time::Scale(), 1);
  for (const AudioSource* channel : AudioManager::Instance()->Object().GetAllInChildren<AudioSource>()) {
    EXPECT_EQ(channel->Pitch(), 1) << channel->Object().name;
  }
}

TEST_F(RunJourney, AReplayKeepsTheLevelAndLeavingUnloadsIt) {
  Enter("LEVEL_FRESHSNOW_3_DLC");
  const Json first = Play("ride");
  AwaitEndScreen(10);
  const PelmarLevelPtr level = Hub().LoadedLevel();
  GameEngine::Instance()->Restart();
  Play("wait 0.5\nuntil scene Run\nwait 1");
  // Compares the pointers, so a level loaded anew would not do, even under the same code.
  EXPECT_EQ(Hub().LoadedLevel(), level);
  EXPECT_NEAR(*Play("steer 100")["distance"].AsInt(), 100, 3);

  const Json lives = Play("player")["stored"]["lives"];
  Broker::Publish<Run::LevelTerminatedMessage>();
  // The second message reports the same end again and must not cost another life.
  Broker::Publish<Run::LevelTerminatedMessage>();
  EXPECT_EQ(Play("until scene Menu\nplayer")["stored"]["lives"].AsInt(), *lives.AsInt() - 1);
  EXPECT_EQ(Hub().LoadedLevel(), nullptr);
}

TEST_F(RunJourney, ALateSkipKeepsItsLandingGround) {
  Enter("LEVEL_FRESHSNOW_ENDLESS_DLC");
  Play("steer 200");
  Characters().TogglePause();
  Play("wait 0.2");
  // The skip is done by hand: the statistics get the new distance, then the message moves the
  // rider from 200 to 700 while he is held.
  RunStatistics::Instance().SetSkipDistanceData(700);
  Broker::Publish(Run::SkipDistanceMessage{700, 2});
  Play("wait 3");
  EXPECT_EQ(GameEngine::Instance()->aliveSegments.size(), 5u);
  EXPECT_NEAR(Characters().CharacterControllerPosition().y, -25, 0.1);
  Characters().TogglePause();
  Characters().SetIdle(false);
  Play("steer 1100");
  // The 500 skipped exist in the count but not on the track, so at distance 1100 the rider is at z
  // = 1100 - 500 = 600. Lines on the new ground have to allow for the same shift.
  EXPECT_NEAR(Characters().CharacterControllerPosition().z, 600, 5);

  // The third star's line lies on the new ground, where the distance reads its threshold.
  const int third = LoadedLevelDescriptor()->Star3();
  Play("steer " + std::to_string(third));
  const auto lines = GameEngine::Instance()->Track().GetAllInChildren<DistanceProjector>();
  // The list needs a name of its own: searching a temporary would not give back a usable iterator.
  const auto line = std::ranges::find_if(
      lines, [](const DistanceProjector* projector) { return projector->LineText->text == "Star 3"; });
  // Stops the test here, since the iterator is dereferenced below.
  ASSERT_NE(line, lines.end());
  const Vec3 rider = Characters().CharacterControllerPosition();
  EXPECT_NEAR((*line)->Object().Position().y, rider.y, 0.5);
  EXPECT_NEAR((*line)->Object().Position().z, rider.z, 3);
}

TEST_F(RunJourney, AStartStraightIntoTheRunHasALevelAndLeadsToTheMap) {
  Start("--mode run");
  Play("until text OBJECTIVES");
  EXPECT_EQ(Play("ride")["result"], Json("Success"));
  Play("menu");
  EXPECT_GT(StoredStars("LEVEL_FRESHSNOW_1_DLC"), 0);
  ExpectShownIsStored();
}

TEST_F(RunJourney, TheSlopeIsHeardOnlyWhileTheRiderSlidesOnIt) {
  Enter("LEVEL_FRESHSNOW_1_DLC");
  EXPECT_EQ(SurfaceSound(), "");
  Play("steer 3");
  EXPECT_EQ(SurfaceSound(), "OnSnow");
  Play("tap object PauseButton\nwait 0.5");
  EXPECT_EQ(SurfaceSound(), "");
  Play("tap object ResumeButton");
  Broker::Publish<Run::OnIceMessage>();
  EXPECT_EQ(SurfaceSound(), "OnIce");

  // The ice wears off in the air.
  Characters().Character()->PlayerRigidbody->AddForce({0, 21, 0}, ForceMode::Impulse);
  // Checked in mid-air first, then half a second later on the ground. There the snow must be heard
  // again, not the ice from before the jump.
  Play("wait 0.35");
  EXPECT_EQ(SurfaceSound(), "");
  Play("wait 0.5");
  EXPECT_EQ(SurfaceSound(), "OnSnow");
  Characters().TogglePause();
  Play("wait 0.2");
  EXPECT_EQ(SurfaceSound(), "");
}

TEST_F(RunJourney, ATimeLimitEndsTheRunAndItsSound) {
  Start("--account veteran");
  const Json levels = Play("levels")["levels"];
  const auto trial = std::find_if(levels.Items().begin(), levels.Items().end(),
                                  [](const Json& level) { return level["kind"] == Json("Timetrial"); });
  Play("play " + (*trial)["code"].AsString().value());
  // Shortens the limit to one second before the ride, so time runs out long before the goal.
  Hub().LoadedLevel()->Descriptor->PerformOverrides(1000, 900, 800);
  const Json run = Play("ride");
  EXPECT_EQ(run["result"], Json("Fail"));
  EXPECT_EQ(run["dead"], Json(false));
  // Accepts 1001 to 1099 ms: the run ends after the limit, but within a tenth of a second of it.
  EXPECT_NEAR(*run["duration"].AsInt(), 1050, 49);
  EXPECT_EQ(SurfaceSound(), "");
  AwaitEndScreen(6);
  EXPECT_TRUE(EndScreen::EndScreenController::Instance()->IsShown());
}

TEST_F(RunJourney, DrawingDoesNotChangeTheRun) {
  std::vector<Json> hashes;
  for (const std::string draw : {"", "--draw"}) {
    Enter("LEVEL_SUNBEACH_ENDLESS_DLC", "--size 54x96 " + draw);
    hashes.push_back(Play("steer 150\nhash")["hash"]);
    Quit();
    // The first run leaves saved data behind. The second must start from the same empty folder, or
    // the hashes could differ for reasons other than drawing. The game has to quit before its
    // folder goes.
    std::filesystem::remove_all(DataFolder());
    std::filesystem::create_directories(DataFolder());
  }
  EXPECT_EQ(hashes[0], hashes[1]);
}

}  // namespace
}  // namespace Pelmar::Testing
