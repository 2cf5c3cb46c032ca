/*
 * Puts together the replay of a run and the recording of it as a video. A RecordingManager on the
 * root is the hub: the builders below read the replay camera from it and store their parts in it.
 * That camera, its backdrop and its overlay mirror those of the run but start switched off, so the
 * run itself isn't disturbed. The timeline pairs objects of the run with their doubles, and a
 * ReplayDirector ties recorder, timeline, panel and end screen together. The slope and the end
 * screen must be complete before any of this is built.
 */
#include "scenes/run/replay/ReplayScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/character/StandInRider.h"
#include "game/extras/replay/ImageRecorder.h"
#include "game/extras/replay/RecObjectManager.h"
#include "game/extras/replay/RecPanelManager.h"
#include "game/extras/replay/RecordCamera.h"
#include "game/extras/replay/RecordingManager.h"
#include "game/extras/replay/ReplayDirector.h"
#include "game/extras/replay/SegmentReplay.h"
#include "game/extras/replay/Timeline.h"
#include "game/menu/endscreen/EndScreenController.h"
#include "game/menu/endscreen/EndScreenView.h"
#include "game/run/GameEngine.h"
#include "game/run/camera/ClearCamPath.h"
#include "game/run/camera/ParalaxEffect.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/RunScene.h"
#include "services/video/FfmpegEncoder.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

/// A sample in every other frame, and enough of them for the whole replay at any frame rate.
constexpr float kSampleSeconds = 0.02f;
constexpr std::size_t kSamples = 400;

/// It retraces the way of the run's camera.
Run::RecordCamera& BuildCamera(GameObject& root, const Camera& ofRun) {
  // Switched off before it has a camera, so that it doesn't draw alongside the run's camera.
  root.SetActive(false);
  auto& camera = root.Add<Camera>();
  // The settings are taken over once, here. A later change to the run's camera has to be made on
  // this one as well.
  camera.fieldOfView = ofRun.fieldOfView;
  camera.farClip = ofRun.farClip;
  camera.clear = ofRun.clear;
  camera.backgroundColor = ofRun.backgroundColor;
  camera.cullingMask = ofRun.cullingMask;
  // The same volume as on the run's camera, so that ClearCamPath meets the same obstacles in the
  // replay.
  AddCameraVolume(root);
  root.Add<ClearCamPath>();
  auto& recordCamera = root.Add<Run::RecordCamera>();
  // Each call makes a new encoder, which then belongs to the caller.
  recordCamera.openEncoder = [](const std::filesystem::path& file, Services::VideoFormat format) {
    return std::make_unique<Services::FfmpegEncoder>(file, format);
  };
  return recordCamera;
}

GameObject& CameraCanvas(GameObject& root, const RecordingManager& recorder, CanvasLayer layer) {
  Canvas& canvas = FullCanvas(root);
  canvas.layer = layer;
  // Bound to the replay camera, so `recorder.RecCam` must be set by now. Through it the canvas
  // gets into the video.
  canvas.camera = recorder.RecCam->Object().Get<Camera>();
  root.SetActive(false);
  return root;
}

void BuildBackdrop(GameObject& root, RecordingManager& recorder, const ParalaxEffect& ofRun) {
  recorder.gameBG = ofRun.Object();
  recorder.RecBG = CameraCanvas(root, recorder, CanvasLayer::Behind);
  // Pairs a picture of the run with its still empty double. The sky comes first, then the layers
  // from far to near, so that they cover each other as in the run.
  recorder.BGArray.push_back({ofRun.Bg, Decal(root, "")});
  for (const ParalaxEffect::Layer& layer : ofRun.layers) {
    // The image fills a holder that carries the name and size, as AddBackdropLayer made it.
    // Reading them from there gives "Far" its 960 by 400 again without repeating the numbers.
    const GameObject& holder = *layer.image->Object().Parent();
    recorder.BGArray.push_back(
        {layer.image, AddBackdropLayer(root, holder.name, holder.Get<RectTransform>()->SizeDelta())});
  }
}

/// What the video has and the screen doesn't: a title card, and the logo in a corner.
void BuildVideoOverlay(GameObject& root, RecordingManager& recorder) {
  recorder.RecCanvas = CameraCanvas(root, recorder, CanvasLayer::InFront);
  Picture(root, "title/logo", TopLeft(140, 100, 230, 150));

  // On the recorder's object and not on the overlay, which is switched off.
  auto& intro = recorder.Object().Add<ImageRecorder>();
  CanvasGroup& card = FadingGroup(root, "Intro");
  Background(card, "reward");
  Picture(card, "title/logo", At(0, 250, 640, 420));
  intro.canvasToFade = card;
  intro.panel = card.Object();
  intro.ImageSpot = Picture(card, "", At(0, -220, 440, 440));
  for (const char* pose : {"mascot/yeti_wave", "mascot/yeti_idle", "mascot/yeti_cheer", "mascot/yeti_cheer"}) {
    // Three entries for each pose make twelve in all. The cheer is listed twice and so holds for
    // six of them.
    intro.sprites.insert(intro.sprites.end(), 3, Sprite::Get(pose));
  }
  intro.GIFFramesToFadeOver = 4;
  recorder.imageRec = intro;
}

Timeline& BuildTimeline(RecordingManager& recorder) {
  auto& timeline = recorder.Object().Add<Timeline>();
  timeline.recorder = recorder;
  timeline.recObjMan = recorder.RecObjMan;
  timeline.QueueLength = kSamples;
  // One step in each frame, or pickups and snow would only move in every other frame of the video.
  timeline.RecordingBreak = 0;
  // The lists match by index: at 1 the run's camera goes with the replay camera. Keep the nulls at
  // 0, or the cameras move to another index. The pivot at 2 has no target here.
  timeline.Targets = {nullptr, recorder.engine->GamePlayCamera->Object()};
  timeline.ReplayDummys = {nullptr, recorder.RecCam->Object(), recorder.RecordedPivot};
  recorder.timelines = {timeline};
  return timeline;
}

}  // namespace

void BuildReplay(GameObject& root, GameEngine& engine, GameObject& endScreen) {
  auto& recorder = root.Add<RecordingManager>();
  recorder.engine = engine;
  // Longer than one frame at 60 a second (0.0167) and shorter than two (0.033), so waiting for it
  // to pass gives every second frame.
  recorder.Accuracy = recorder.CrashAccuracy = kSampleSeconds;
  recorder.RecObjMan = root.Add<RecObjectManager>();
  recorder.SegmentManager = root.Add<SegmentReplay>();
  recorder.SegmentManager->recObjMan = recorder.RecObjMan;
  recorder.RecordedPivot = root.AddChild("Recorded pivot");
  // Before the backdrop, overlay, timeline and panel, which all reach for this camera through the
  // recorder.
  recorder.RecCam = BuildCamera(root.AddChild("Replay camera"), *engine.GamePlayCamera);
  recorder.RecCam->EndScreen = endScreen;
  BuildBackdrop(root.AddChild("Backdrop"), recorder, *engine.paralaxScript);
  BuildVideoOverlay(root.AddChild("Video overlay"), recorder);

  // Needs an end screen that is already built: its controller, view and character preview are used
  // straight away.
  const auto& results = *endScreen.Get<EndScreen::EndScreenController>();
  auto& director = root.Add<ReplayDirector>();
  director.recorder = recorder;
  director.timeline = BuildTimeline(recorder);
  director.panel = BuildReplayPanel(root.AddChild("Panel"), recorder.RecCam->Object());
  director.watchButton = results.endScreenView->watchButton;
  // The results are drawn by two things, the canvas around the view and the camera of the
  // character preview, so the director gets both.
  director.endScreenParts = {results.endScreenView->Object().GetInParent<Canvas>(),
                             results.characterPreview->characterCamera.Get()};
  director.standIn = root.AddChild("Stand-in").Add<StandInRider>();
  director.standIn->wearsPlayerItems = true;
}

}  // namespace Pelmar::Scenes
