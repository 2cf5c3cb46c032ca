#include "scenes/run/RunScene.h"

#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "game/run/ActiveCharacterInputProvider.h"
#include "game/run/GameEngine.h"
#include "game/run/GameSoundEffectsManager.h"
#include "game/run/Layers.h"
#include "game/run/RunInstances.h"
#include "game/run/camera/AutoCamModified.h"
#include "game/run/camera/ClearCamPath.h"
#include "game/run/camera/EndCameraEffect.h"
#include "game/run/camera/ParalaxEffect.h"
#include "game/run/camera/PlayerFollower.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/state/StateHolder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Basics.h"
#include "scenes/results/ResultsScenes.h"
#include "scenes/run/MountainLook.h"
#include "scenes/run/hud/RunInterface.h"
#include "scenes/run/replay/ReplayScene.h"
#include "scenes/shop/ShopScenes.h"
#include "scenes/social/SocialScenes.h"

namespace Pelmar::Scenes {
namespace {

/// From the rig, which trails the rider by about a twelfth of a second.
const Vec3 kCameraPlace{0, 5.2f, -4.9f};
constexpr float kCameraPitch = 22;
constexpr float kFieldOfView = 68;
/// How much further the camera clears its view once it has closed in on the end of a run: to a little short of the
/// rider.
constexpr float kEndViewReach = 1.8f;
constexpr float kCameraLimit = 11.4f;
constexpr float kSkyHeight = 1334;
/// The bend of a run's first moment.
const Vec3 kStartingBend{-3.7f, 0, -1.8f};

void BuildCamera(GameObject& root, GameEngine& engine, const MountainLook& look) {
  auto& rig = root.Add<AutoCamModified>();
  root.Add<AutoCamModifiedInstance>();
  rig.leftLimit = -kCameraLimit;
  rig.rightLimit = kCameraLimit;
  rig.m_MoveSpeed = 12;
  rig.m_TurnSpeed = 0.7f;
  rig.m_RollSpeed = 0;
  // By its travel, not its facing: a rider who scrapes along a bank must not turn the view into the forest.
  rig.m_FollowVelocity = true;
  rig.m_TargetVelocityLowerLimit = 0.5f;
  rig.m_FollowTilt = false;

  GameObject& pivot = root.AddChild("Pivot");
  pivot.SetLocalPosition(kCameraPlace);
  pivot.SetLocalEulerAngles({kCameraPitch, 0, 0});
  GameObject& eye = pivot.AddChild("Camera");
  eye.tag = "MainCamera";
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.farClip = look.atmosphere.fogEnd + 10;
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = look.atmosphere.fogColor;
  AddCameraVolume(eye);
  rig.ClearCamPathScript = eye.Add<ClearCamPath>();
  rig.ClearCamPathScript->eagleEyeReach = kEndViewReach;
  AddWeather(root.AddChild("Weather"), look);

  engine.autoCam = rig;
  engine.GamePlayCamera = camera;
}

void BuildEndEffects(GameObject& root, GameEngine& engine) {
  auto& follower = root.AddChild("Follower").Add<PlayerFollower>();
  follower.TimeStep = 0;
  follower.yPos = 1;
  const auto add = [&](const char* name, float distance, float swing) -> EndCameraEffect& {
    auto& effect = root.AddChild(name).Add<EndCameraEffect>();
    effect.Camera = engine.autoCam;
    effect.camTarget = follower;
    effect.ZoomDistance = distance;
    effect.RotatePos = swing;
    effect.otherSideFrom = 0;  // always over the track, never into the trees
    effect.ZoomTime = effect.RotateTime = 1.2f;
    return effect;
  };
  engine.deathCameraEffect = add("Death", 7.6f, 55);
  engine.finishCameraEffect = add("Finish", 6, 22);
}

ParalaxEffect& BuildBackdrop(GameObject& root, const GameEngine& engine) {
  using namespace Kit;
  Canvas& canvas = FullCanvas(root);
  canvas.layer = CanvasLayer::Behind;
  canvas.camera = engine.GamePlayCamera;
  auto& paralax = root.Add<ParalaxEffect>();
  root.Add<MainParalax>().paralaxEffect = paralax;
  paralax.acMod = engine.autoCam;
  paralax.L1maxHorizontalOffset = 40;
  // On a tall screen the sky keeps its shape. It ends in the fog's colour, which the camera clears to.
  const float skyHeight = std::min(Screen::Size().y, kSkyHeight);
  paralax.Bg = Hidden(Decal(root, "", {{0, 1}, {1, 1}, {0, -skyHeight / 2}, {0, skyHeight}}));

  paralax.layers.push_back({AddBackdropLayer(root, "Far", {960, 400}), 1});
  paralax.layers.push_back({AddBackdropLayer(root, "Near", {960, 220}), 2.2f});
  return paralax;
}

void BuildJoystick(GameObject& root) {
  using namespace Kit;
  FullCanvas(root, CanvasOrder::kScreen - 1);
  GameObject& stick = FadingGroup(root, "Joystick", Sized(220, 220)).Object();
  Picture(stick, "ui/joystick_base", Fill());
  auto& joystick = stick.Add<Joystick>();
  joystick.knob = Picture(stick, "ui/joystick_knob", Sized(104, 104)).Rectangle();
  stick.Add<GestureJoystickInstance>();
  root.Add<ActiveCharacterInputProvider>().joystick = joystick;
}

void BuildWorld(GameObject& root, const MountainLook& look) {
  root.Add<Lighting>().atmosphere = look.atmosphere;
  auto& world = root.Add<WorldBendController>();
  world.bend = kStartingBend;
  world.strength = 0.0004f;
  world.pivotPoint = ActiveCharacterManager::Instance()->PivorPoint();
  root.Add<WorldBendControllerInstance>();
}

/// A game that is started straight into the run has no level yet, and the scene is laid out once it has one.
void LoadTrialLevel(GameObject& scene) {
  constexpr char kLevel[] = "LEVEL_FRESHSNOW_1_DLC";
  const Ref<StateHolder> hub = StateHolder::Instance();
  const auto layOut = [place = Ref(scene)] { Instantiate(BuildRunScene, *place); };
  SplashScreenTaskManager::Instance()
      ->EnqueueTask("Loading map", [hub] { return hub->LoadLevelSelector().AsUnit(); })
      .EnqueueTask("Loading track", [=] { return hub->LoadLevel(kLevel).AsUnit().Do(layOut); });
}

}  // namespace

void AddCameraVolume(GameObject& camera) {
  camera.layer = Layers::kCameraVolume;
  camera.Add<Rigidbody>().isKinematic = true;
  auto& volume = camera.Add<BoxCollider>();
  volume.isTrigger = true;
  volume.center = {0, -1.5f, 1.2f};
  volume.size = {2.2f, 6, 4.6f};
}

UiImage& AddBackdropLayer(GameObject& canvas, const std::string& name, Vec2 size) {
  // The horizon keeps its share of the screen's height, and the layers stand on it.
  constexpr Vec2 kHorizon{0.5f, 0.628f};
  return Kit::Hidden(Kit::Decal(Kit::Group(canvas, name, {kHorizon, kHorizon, {0, size.y / 2}, size}), ""));
}

GameEngine& BuildSlope(GameObject& scene) {
  const PelmarLevelPtr level = Hub().LoadedLevel();
  const MountainLook look = level && level->CommonBundle ? MountainLook::Read(*level->CommonBundle) : MountainLook();
  GameObject& camera = scene.AddChild("Camera rig");
  auto& engine = scene.AddChild("Engine").Add<GameEngine>();
  engine.Object().Add<GameSoundEffectsManager>();
  BuildWorld(scene.AddChild("World"), look);
  BuildCamera(camera, engine, look);
  BuildEndEffects(scene.AddChild("End effects"), engine);
  engine.paralaxScript = BuildBackdrop(scene.AddChild("Backdrop"), engine);
  BuildJoystick(scene.AddChild("Steering"));
  engine.levelUIDescriptor = LevelDisplays();
  BuildRunInterface(scene);
  return engine;
}

void BuildRunScene(GameObject& scene) {
  if (!Hub().LoadedLevel()) return LoadTrialLevel(scene);
  scene.AddChild("EntryPoint").Add<Run::EntryPoint>();
  GameEngine& engine = BuildSlope(scene);
  BuildShopPopups(scene.AddChild("ShopPopups"));
  GameObject& endScreen = scene.AddChild("EndScreen");
  BuildEndScreen(endScreen);
  BuildRatePrompt(scene.AddChild("RateUs"));
  BuildReplay(scene.AddChild("Replay"), engine, endScreen);
}

}  // namespace Pelmar::Scenes
