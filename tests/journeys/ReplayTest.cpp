/*
 * Crashes a run, watches its replay from the end screen and checks the loop, the pickups, the slow
 * motion and the video made of it. CrashAndWatch brings a test to the open replay, and the helpers
 * then read the first timeline of the RecordingManager. The place where the recorded hips came to
 * rest marks the end of a lap. The video checks call ffprobe through the shell, so it has to be
 * installed.
 */
#include <cstdio>

#include "Journey.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/extras/replay/RecordCamera.h"
#include "game/extras/replay/RecordingManager.h"
#include "game/extras/replay/Timeline.h"
#include "game/run/GameEngine.h"
#include "game/run/RunInstances.h"
#include "game/run/pickups/Collectable.h"
#include "game/state/IStateHolder.h"
#include "services/video/FfmpegEncoder.h"

namespace Pelmar::Testing {
namespace {

namespace fs = std::filesystem;

/// "codec,frames", as ffprobe decodes them.
std::string Probe(const fs::path& video) {
  const std::string command =
      "ffprobe -v error -count_frames -show_entries stream=codec_name,nb_read_frames -of csv=p=0 '" + video.string() +
      "'";
  FILE* answer = popen(command.c_str(), "r");
  char line[64] = {};
  // Reads up to 63 characters, which leaves room for the closing zero. With no output the zeroed
  // array gives an empty string.
  std::fscanf(answer, "%63s", line);
  pclose(answer);
  return line;
}

class ReplayJourney : public Journey {
 protected:
  void CrashAndWatch() {
    Start("--account veteran");
    // The ASSERT macros return from the function they stand in, which is why this helper is void.
    ASSERT_EQ(Play("play LEVEL_FRESHSNOW_6_DLC\nride 150")["dead"], Json(true));
    Play("until text CONTINUE\nwait 1\ntap object WatchButton\nuntil text \"MAKE VIDEO\"\nwait 0.3");
    Recorder().RecCam->videoWidth = 90;
  }
  static RecordingManager& Recorder() { return *RecordingManager::Instance(); }
  static Timeline& Line() { return *Recorder().timelines.front(); }
  static Vec3 Hips() { return Line().ReplayDummys.back()->Position(); }
  static int PickupsShown() {
    int shown = 0;
    for (const Collectable* pickup : GameEngine::Instance()->Track().GetAllInChildren<Collectable>()) {
      // Adds 1 for an enabled renderer and 0 for a disabled one, so a pickup that was taken no
      // longer counts although its object is still in the track.
      shown += pickup->Object().Get<Renderer>()->Enabled();
    }
    return shown;
  }
  /// Runs to the end of this lap of the replay.
  void AwaitCrashSite() {
    // The last position of the last frame belongs to the last dummy, the one that Hips reads. Both
    // lists must keep the same order.
    const Vec3 rest = Line().Track.back().Positions.back();
    GetDriver().RunUntil([&] { return glm::distance(Hips(), rest) < 0.05f; }, "the crash", 8);
  }
  std::vector<fs::path> Videos() {
    std::vector<fs::path> found;
    for (const auto& file : fs::recursive_directory_iterator(DataFolder())) {
      if (file.path().extension() == ".mp4") found.push_back(file.path());
    }
    return found;
  }
};

TEST_F(ReplayJourney, ACrashLoopsWithItsPickupsAndPaysNothingTwice) {
  CrashAndWatch();
  const int coins = Player().Coins.Value();
  AwaitCrashSite();
  const float end = Hips().z;
  const int left = PickupsShown();
  // The rider moves towards greater z, so a fall by more than 30 can only be the jump back to the
  // start of the lap. The pickups must be back by then, and gone again at the crash.
  GetDriver().RunUntil([&] { return Hips().z < end - 30; }, "the next lap", 4);
  EXPECT_GT(PickupsShown(), left);
  AwaitCrashSite();
  EXPECT_EQ(PickupsShown(), left);
  EXPECT_EQ(Player().Coins.Value(), coins);

  EXPECT_LT(Time::Scale(), 1) << "the world is in slow motion with the rider";
  const WorldBendController& bend = *WorldBendControllerInstance::Instance();
  EXPECT_TRUE(bend.Enabled()) << "the replay looks downhill";
  EXPECT_EQ(bend.pivotPoint, Recorder().RecordedPivot);
  Play("tap object CloseReplayButton\nwait 0.5");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(bend.Enabled()) << "as the end screen has it";
  Play("tap object ContinueButton\nuntil scene Menu");
}

TEST_F(ReplayJourney, AVideoAfterAnAbandonedOneIsWholeAndLastsAsLongAsTheScene) {
  CrashAndWatch();
  Play("tap object MakeVideoButton\nwait 0.3\ntap object CloseReplayButton\nwait 0.5");
  EXPECT_TRUE(Videos().empty());

  Play("tap object WatchButton\nwait 0.5\ntap object MakeVideoButton\nwait 0.5");
  // The video has 210 frames, 7 seconds at 30 a second. Half a second of play adds 30 of them, one
  // for each of the game's frames at 60 a second, so the progress grows by 30 / 210, about 0.143.
  const float early = Recorder().RenderProgress;
  Play("wait 0.5");
  EXPECT_NEAR(Recorder().RenderProgress - early, 30 / 210.f, 1e-4f)
      << "a step of the video to a frame, so that all moves";
  Play("until text ready 10");
  const fs::path video = Recorder().RecCam->GetPath();
  EXPECT_EQ(video.filename(), "PelmarReplay.mp4");
  EXPECT_NEAR(Line().Window(), 7, 0.03);
  EXPECT_EQ(Probe(video), "h264,210");

  // The finished video can be shared after the replay was closed and opened again, without a new
  // one being made. Sharing adds a second file, and after the return to the menu just that copy is
  // left.
  Play(
      "tap object CloseReplayButton\nwait 0.5\ntap object WatchButton\nwait 0.5\ntap object ShareVideoButton\nwait "
      "0.5");
  EXPECT_EQ(Videos().size(), 2u);
  Hub().SwitchToMenuMode();
  Play("until scene Menu");
  ASSERT_EQ(Videos().size(), 1u);
  EXPECT_NE(Videos().front(), video);
}

TEST_F(ReplayJourney, AMissingOrDyingEncoderIsReportedAndTheLoopGoesOn) {
  CrashAndWatch();
  // The first program can't be started at all. The second is the Unix command that ends at once
  // with a failure, so it starts but takes no frames.
  for (const auto& [program, complaint] : {std::pair{"no-such-encoder", "ffmpeg"}, {"false", "couldn't be saved"}}) {
    // The name is copied into the lambda, because openEncoder outlives this turn of the loop.
    Recorder().RecCam->openEncoder = [name = program](const fs::path& file, Services::VideoFormat format) {
      return std::make_unique<Services::FfmpegEncoder>(file, format, name);
    };
    Play("tap object MakeVideoButton\nwait 0.1\nuntil text \"MAKE VIDEO\" 10");
    EXPECT_TRUE(Shows(complaint));
    EXPECT_TRUE(Videos().empty());
    AwaitCrashSite();
  }
}

TEST_F(ReplayJourney, AnEndScreenWithoutSharingOffersNone) {
  Start("--account veteran");
  Play("play LEVEL_FRESHSNOW_6_DLC\nsteer 40");
  GameEngine::Instance()->EndRun({LevelResultType::Fail, 40, 40, 4000, true}, DisplayOptions::All);
  Play("until text CONTINUE\nwait 1");
  Refused("tap object WatchButton");
}

TEST_F(ReplayJourney, TheWindowIsTheLastSevenSecondsAndOneMomentIsNoReplay) {
  CrashAndWatch();
  // A copy, since startOf restarts the recording and refills the track that this frame comes from.
  const Frame sample = Line().Track.back();
  const auto startOf = [&](int frames, double apart) {
    Line().RestartRecording(0);
    for (int i = 0; i < frames; ++i) Line().Track.emplace_back(sample).TimeDelta = 100 + i * apart;
    return Line().FindStartingFrame();
  };
  // Twenty frames run from 100 to 109.5 seconds. Seven seconds before the end is 102.5, which is
  // frame 5. Ten frames span just 4.5 seconds, so the window begins at frame 0.
  EXPECT_EQ(startOf(20, 0.5), 5u);
  EXPECT_EQ(startOf(10, 0.5), 0u);
  // No frame, one frame, and three frames with the same time all span no time, so no replay may
  // start. Finding the start must cope with the empty track too.
  for (const int frames : {0, 1, 3}) {
    startOf(frames, 0);
    Line().ReplayClip(Recorder());
    EXPECT_FALSE(Line().replaying);
  }
}

}  // namespace
}  // namespace Pelmar::Testing
