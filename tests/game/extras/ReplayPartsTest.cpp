/*
 * Checks the replay's parts one at a time: an object's track, posing dummies between two frames,
 * picking captured sound, and the pictures that open a video. The track tests sample an object by
 * hand, hand the recorder to the manager, start the replay and ask for the times they noted. The
 * intro tests step the sequence through Eof and compare pictures and fade with the step count.
 * Fixture members refer to earlier ones, so their order matters.
 */
#include "engine/assets/Image.h"
#include "engine/core/Time.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "game/extras/replay/AudioRecorder.h"
#include "game/extras/replay/ImageRecorder.h"
#include "game/extras/replay/RecObjectManager.h"
#include "game/extras/replay/RecordingManager.h"
#include "game/extras/replay/Timeline.h"
#include "game/extras/replay/recordedObject.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

class TrackObjectReplay : public WorldTest {
 protected:
  /// Samples it `count` times, 0.1 s apart, at x = 0, 1, 2...; `between` runs before each sample.
  void Record(int count, const std::function<void(int)>& between = [](int) {}) {
    for (int i = 0; i < count; ++i) {
      between(i);
      object.SetPosition({static_cast<float>(i), 0, 0});
      recorder.AddFrame();
      // Taken before time moves on, so stamps[i] is the moment of sample i, where x is i. The
      // tests can read the expected x straight off the index.
      stamps.push_back(static_cast<float>(Time::Now(Clock::Real)));
      RunFor(0.1);
    }
  }
  float X() const { return object.Position().x; }

  recordedObject& recorder = Instantiate([](GameObject& root) -> recordedObject& {
    auto& recorder = root.Add<recordedObject>();
    recorder.recording = false;  // the test takes the samples
    recorder.init();
    return recorder;
  });
  GameObject& object = recorder.Object();
  RecObjectManager& manager =
      Instantiate([](GameObject& root) -> RecObjectManager& { return root.Add<RecObjectManager>(); });
  std::vector<float> stamps;
};

TEST_F(TrackObjectReplay, KeepsTheLastEightySamplesAndHoldsStillBeyondThem) {
  Record(100);
  manager.AddObject(recorder);
  manager.AddObject(recorder);
  manager.StartReplay();

  // Of the samples 0 to 99 the last 80 are kept, which makes x = 20 the oldest. Halfway between
  // the stamps 50 and 51 the position is interpolated to 50.5.
  manager.Replay(0);
  EXPECT_EQ(X(), 20) << "before the oldest sample kept";
  manager.Replay((stamps[50] + stamps[51]) / 2);
  EXPECT_NEAR(X(), 50.5f, 0.01f);
  manager.Replay(stamps.back() + 10);
  EXPECT_EQ(X(), 99);

  // A second start of the replay must not throw the track away.
  manager.StartReplay();
  manager.ResetTracks();
  object.SetPosition({-1, 0, 0});
  manager.Replay(stamps[30]);
  EXPECT_NEAR(X(), 30, 0.01f);
}

TEST_F(TrackObjectReplay, PlaysAChangeOfAnimationOnceWhereItHappened) {
  auto& animator = object.Add<Animator>();
  animator.SetController(std::make_shared<AnimatorController>(
      AnimatorController{.states = {{.name = "Stand", .clip = "stand"}, {.name = "Cheer", .clip = "cheer"}}}));
  recorder.AnimController = animator;
  Record(20, [&](int i) {
    // Runs before sample 10 is taken, so the new state first shows in that sample: stamp 5 lies
    // before the change, stamp 12 after it.
    if (i == 10) animator.Play(AnimatorId("Cheer"));
  });
  manager.AddObject(recorder);
  manager.StartReplay();

  manager.Replay(stamps[5]);
  EXPECT_EQ(animator.CurrentState(), AnimatorId("Stand"));
  manager.Replay(stamps[12]);
  EXPECT_EQ(animator.CurrentState(), AnimatorId("Cheer"));
  // Put back by hand: if Replay set the state on every call, and not just when it passes the
  // change, stamp 15 would bring the cheer back.
  animator.Play(AnimatorId("Stand"));
  manager.Replay(stamps[15]);
  EXPECT_EQ(animator.CurrentState(), AnimatorId("Stand")) << "the cheer was played already";

  manager.ResetTracks();
  manager.Replay(stamps[1]);
  manager.Replay(stamps[12]);
  EXPECT_EQ(animator.CurrentState(), AnimatorId("Cheer")) << "and is played again in the next lap";
}

using ReplayWithoutParts = WorldTest;

TEST_F(ReplayWithoutParts, PosesWhatIsThereAndSkipsTheRest) {
  Timeline& timeline = Instantiate([](GameObject& root) -> Timeline& { return root.Add<Timeline>(); });
  GameObject& hips = Instantiate([](GameObject&) {});
  timeline.ReplayDummys = {Ref<GameObject>(), hips};
  Frame from, to;
  from.Positions = {Vec3(0), Vec3(0)};
  to.Positions = {Vec3(4), Vec3(2, 0, 0)};
  from.Rotations = to.Rotations = {kNoRotation, kNoRotation};
  expectedErrors = 1;  // the missing dummy is reported
  // Halfway from x = 0 to x = 2 puts the hips at 1. Index 0 has no dummy, and its error must not
  // keep index 1 from being posed.
  timeline.RecImplementation(from, to, 0.5f);
  EXPECT_EQ(hips.Position(), Vec3(1, 0, 0));

  RecordingManager& recorder =
      Instantiate([](GameObject& root) -> RecordingManager& { return root.Add<RecordingManager>(); });
  EXPECT_NO_THROW(recorder.ResetTrail()) << "without a trail";

  AudioRecorder& sound = Instantiate([](GameObject& root) -> AudioRecorder& { return root.Add<AudioRecorder>(); });
  EXPECT_TRUE(sound.GetRecSamples(5).empty()) << "nothing was captured";
  // Each entry holds its samples and the time they belong to. Asking for 5 passes over the entry
  // at 3 and takes the one at 7.
  sound.timeline = {{{0.1f}, 3}, {{0.2f}, 7}};
  EXPECT_EQ(sound.GetRecSamples(5), std::vector<float>{0.2f});
  EXPECT_EQ(sound.GetRecSamples(9), std::vector<float>{0.1f}) << "none so late: the first";
}

class VideoIntro : public WorldTest {
 protected:
  VideoIntro() {
    for (int i = 0; i < 12; ++i) intro.sprites.push_back(Sprite::FromImage(Image(1, 1)));
    Frames();
  }

  /// Renders steps, one a frame, until the intro is gone; checks which picture each step shows.
  int RenderIntro(int atMost = 100) {
    intro.RenderFrames(recorder);
    Frames();
    int steps = 0;
    for (; panel.ActiveSelf() && steps < atMost; ++steps) {
      EXPECT_EQ(spot.sprite.get(), intro.sprites[steps / 2].get()) << steps;
      if (steps == 6) EXPECT_EQ(fader.alpha, 1) << "the first three pictures don't fade";
      lastAlpha = fader.alpha;
      intro.Eof();
      Frames();
    }
    return steps;
  }

  RecordingManager& recorder =
      Instantiate([](GameObject& root) -> RecordingManager& { return root.Add<RecordingManager>(); });
  ImageRecorder& intro = Instantiate([](GameObject& root) -> ImageRecorder& {
    auto& intro = root.Add<ImageRecorder>();
    intro.panel = root.AddChild("Panel");
    intro.ImageSpot = intro.panel->AddChild("Spot").Add<UiImage>();
    intro.canvasToFade = root.Add<CanvasGroup>();
    return intro;
  });
  GameObject& panel = *intro.panel;
  UiImage& spot = *intro.ImageSpot;
  CanvasGroup& fader = *intro.canvasToFade;
  float lastAlpha = 1;
};

TEST_F(VideoIntro, ShowsEachPictureForTwoStepsAndFadesTheLastNine) {
  // Twelve pictures of two steps give 24. Step 6 is still at full alpha, and each of the 17 steps
  // from 7 to 23 takes off 0.05, which ends at 0.15.
  EXPECT_EQ(RenderIntro(), 24);
  EXPECT_NEAR(lastAlpha, 1 - 17 * 0.05f, 1e-4f);
  EXPECT_FALSE(spot.Object().ActiveSelf());
}

TEST_F(VideoIntro, StartsOverForEachVideo) {
  // Stops partway, after 9 steps, where a picture index left over would start the next video in
  // the middle.
  RenderIntro(9);
  intro.StopRecording();
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(RenderIntro(), 24);
  EXPECT_EQ(RenderIntro(), 24);
  EXPECT_NEAR(lastAlpha, 1 - 17 * 0.05f, 1e-4f);
}

}  // namespace
}  // namespace Pelmar
