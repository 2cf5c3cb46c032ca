/*
 * Builds the loading screen and the services that run behind it. The parts of the screen are
 * stored in a SplashScreenCanvas, which the task manager then holds to show progress or a failure.
 * The services share one object, and the entry point is added to it last, when the others are in
 * place. A one-time subscription warms up the renderer after the first draw.
 */
#include "engine/render/RenderSystem.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SplashScreenCanvas.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/shell/UILocker.h"
#include "game/state/PlayerLocalData.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

void BuildFailure(SplashScreenCanvas& view, GameObject& root) {
  GameObject& failure = Hidden(Panel(root, Bottom(0, 225, 640, 370))).Object();
  PopIn(failure);
  Text(failure, "Something went wrong", Top(0, 66, 560, 56), Body(40).In(kPink));
  view.failureReason = Text(failure, "", Top(0, 148, 560, 96), Body(32));
  // The reason is filled in at run time, so it is marked literal, unlike the fixed texts around
  // it.
  view.failureReason->literal = true;
  view.retryButton = TextButton(failure, "RetryButton", "Retry", Bottom(0, 104));
  view.failure = failure;
}

SplashScreenCanvas& BuildLoadingScreen(GameObject& root) {
  FullCanvas(root, CanvasOrder::kLoading);
  auto& view = root.Add<SplashScreenCanvas>();
  view.canvasGroupFader = root.Add<CanvasGroupFader>();
  // Fades by real time, so that slowed or stopped game time doesn't hold the loading screen up.
  view.canvasGroupFader->clock = Clock::Real;

  // The background takes touches, so they don't fall through to what lies beneath.
  Background(root, "loading").raycastTarget = true;
  Picture(root, "title/logo", Top(0, 280, 640, 420));
  GameObject& loader = Group(root, "Loader", Sized(440, 440));
  Bob(Picture(loader, "title/rider", At(0, -40, 440)), 12, 1.4f);
  view.loaderImgRT = RectTransform::Of(loader);

  view.description = Text(root, "", Bottom(0, 200, 640, 60), Heading(42));
  const BarParts bar = Bar(root, Bottom(0, 130, 480, 40), Tone::Pink);
  // The whole track is hidden, not just its fill, so no empty bar shows before there is progress
  // to report.
  view.proressbarContainer = Hidden(bar.track).Object();
  view.progressbar = bar.fill;
  BuildFailure(view, root);
  return view;
}

}  // namespace

void BuildSplashScreenScene(GameObject& scene) {
  GameObject& services = scene.AddChild("Services");
  services.Add<UILocker>().eventSystem = services.Add<EventSystem>();
  services.Add<SceneLoader>();
  // The right side of an assignment is evaluated first, so the loading screen is complete before
  // the task manager is added.
  services.Add<SplashScreenTaskManager>().splashScreenCanvas = BuildLoadingScreen(scene.AddChild("LoadingScreen"));
  services.Add<Pelmar::SplashScreen::EntryPoint>();
  // Once the loading screen is up, so that no shader is compiled in the middle of a run. Shadows as the player has
  // them: with them off, neither their shaders nor their map is made.
  Rx::Every(Phase::Draw).Skip(1).First().Subscribe(scene.UntilDestroyed(), [] {
    // Skip(1) and First() make this run exactly once, in the second draw phase. The shadow setting
    // has to be in place before WarmUp, which goes by it.
    RenderSystem& renderer = World::Get<RenderSystem>();
    renderer.showShadows = Core::PlayerLocalData().ShowShadows.Value();
    renderer.WarmUp();
  });
}

}  // namespace Pelmar::Scenes
