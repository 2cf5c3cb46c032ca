/*
 * Puts together the practice slope: a hub that only lends its settings and catalogues, the sound,
 * the rider, the follow camera, the backdrop and the tiled floor. They meet in
 * TutorialSceneEngine, whose fields some builders fill and later ones read, so their order in
 * BuildTutorialScene matters. Work that has to wait until the scene is running hangs on
 * Rx::AfterFrames or on the first draw.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldBendController.h"
#include "engine/rx/Rx.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/StandInRider.h"
#include "game/extras/tutorial/InfiniteParallax.h"
#include "game/extras/tutorial/TutorialSceneEngine.h"
#include "game/extras/tutorial/TutorialTeacher.h"
#include "game/extras/tutorial/TutorialTiles.h"
#include "game/extras/tutorial/UserControllerThirdPersonModifiedScriptTutorial.h"
#include "game/run/Layers.h"
#include "game/run/camera/AutoCamModified.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/StateHolder.h"
#include "scenes/character/Catalogues.h"
#include "scenes/character/RiderTemplate.h"
#include "scenes/extras/ExtraScenes.h"
#include "scenes/extras/TutorialParts.h"
#include "scenes/kit/Basics.h"
#include "scenes/run/MountainLook.h"
#include "scenes/shell/AudioManagerTemplate.h"

namespace Pelmar::Scenes {
namespace {

constexpr char kRider[] = "CHARACTER_DUVIR";

/// The fog closes well within one tile, so that no edge of the floor is ever seen.
MountainLook PracticeLook() {
  return {.atmosphere = {.fogColor = Color::Hex(0xD8EEFF), .fogStart = 35, .fogEnd = 88}, .flakes = 40};
}

void BuildHub(GameObject& root) {
  root.Add<StateHolderInstance>();
  auto& hub = root.Add<StateHolder>();
  // It wakes, for its settings and catalogues, but must not start: that is for the hub of the game proper.
  hub.SetEnabled(false);
  FillCatalogues(hub.catalogues);
}

void BuildSound(GameObject& root, TutorialSceneEngine& engine) {
  auto& audio = BuildAudioManager(root, []() -> PlayerLocalData& { return Hub().LocalData(); });
  engine.makeTurnAs = engine.Object().Add<AudioSource>();
  Rx::AfterFrames().Subscribe(engine.UntilDestroyed(), [&audio, &engine] {
    // The engine may have been disabled in those frames; then no music or surface sound begins.
    if (!engine.Enabled()) return;
    // The turn sound plays from the engine's own source but borrows the clip of the audio
    // manager's Turn effect, which must be there.
    engine.makeTurnAs->clip = audio.TryGetFx("Turn")->clip;
    audio.PlayMenuMusic("Freshsnow");
    audio.SetSurfaceSoundVolume(0.4f);
    audio.PlaySurfaceSound(Constants::OnSnowClip);
  });
}

void BuildPupil(GameObject& root, TutorialSceneEngine& engine) {
  root.Add<StandInRider>().items = {"GEAR_SKIS_BASIC"};
  // BuildRider is handed this to make the steering component, which is how the tutorial's own
  // control gets onto the rider and learns of the engine.
  const auto control = [&engine](GameObject& controller) -> ThirdPersonControl& {
    auto& steering = controller.Add<UserControllerThirdPersonModifiedScriptTutorial>();
    steering.GE = engine;
    return steering;
  };
  engine.character = BuildRider(root.AddChild(), kRider, *RiderModel(kRider), control);
  engine.character->PuppetRigRef->turnSpeed = 1.6f;
  engine.SideMovementStrength = 0.25f;
}

Camera& BuildCamera(GameObject& root, TutorialSceneEngine& engine, const MountainLook& look) {
  auto& rig = root.Add<AutoCamModified>();
  rig.respectLimits = false;
  rig.leftLimit = -12;
  rig.m_MoveSpeed = 12;
  rig.m_TurnSpeed = 1.6f;
  rig.m_RollSpeed = 0;
  rig.m_FollowVelocity = true;
  rig.m_FollowTilt = false;
  engine.acScript = rig;
  // The target is read after some frames, not here, and through the engine's references, so it is
  // the rider's cameraTarget as it stands then.
  Rx::AfterFrames().Subscribe(engine.UntilDestroyed(),
                              [&engine] { engine.acScript->SetTarget(engine.character->cameraTarget.Get()); });

  // The rig itself follows the rider; the pivot gives the camera its fixed place 4.4 above and 5.2
  // behind, pitched by 20 degrees.
  GameObject& pivot = root.AddChild("Pivot");
  pivot.SetLocalPosition({0, 4.4f, -5.2f});
  pivot.SetLocalEulerAngles({20, 0, 0});
  GameObject& eye = pivot.AddChild("Camera");
  eye.tag = "MainCamera";
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 68;
  // At fogEnd the fog has covered everything, so nothing visible is lost by ending the view there.
  camera.farClip = look.atmosphere.fogEnd;
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = look.atmosphere.fogColor;
  AddWeather(root.AddChild("Weather"), look);
  return camera;
}

void BuildBackdrop(GameObject& root, TutorialSceneEngine& engine, Camera& camera) {
  using namespace Kit;
  Canvas& canvas = FullCanvas(root);
  canvas.layer = CanvasLayer::Behind;
  canvas.camera = camera;
  // As high as the screen and in the shape of 750 by 1334, with 2 spare units of width: a height
  // of 1334 gives 752.
  Decal(root, "practice/sky", Sized(Screen::Size().y * 750 / 1334 + 2, Screen::Size().y));
  auto& parallax = root.Add<InfiniteParallax>();
  parallax.acMod = engine.acScript;
  engine.ParalaxScript = parallax;

  // A picture and its mirror image meet without a seam.
  const auto addRow = [&root](const char* sprite, Vec2 size, Ref<RectTransform>& first, Ref<RectTransform>& second) {
    constexpr Vec2 kHorizon{0.5f, 0.62f};
    // The row's middle is raised by half its height, so its lower edge sits on the horizon: the
    // far row, 375 high, is lifted by 187.5.
    GameObject& row = Group(root, "Row", {kHorizon, kHorizon, {0, size.y / 2}, size});
    // One unit wider than its share, so that the two halves overlap instead of leaving a hairline
    // gap.
    first = Decal(row, sprite, Sized(size.x + 1, size.y)).Rectangle();
    second = Decal(row, sprite, Sized(size.x + 1, size.y)).Rectangle();
    second->Object().SetLocalScale({-1, 1, 1});
  };
  addRow("practice/far", {InfiniteParallax::kFarWidth, 375}, parallax.L1, parallax.L11);
  addRow("practice/near", {InfiniteParallax::kNearWidth, 235}, parallax.L2, parallax.L22);
}

void BuildField(GameObject& root, TutorialSceneEngine& engine, const MountainLook& look) {
  root.Add<Lighting>().atmosphere = look.atmosphere;
  engine.PivotPoint = root.AddChild("Pivot");
  // Alike in all directions, as the rider may head anywhere.
  auto& bend = root.Add<WorldBendController>();
  bend.bend = {-3.4f, 0, -3.4f};
  bend.pivotPoint = engine.PivotPoint;

  auto& tiles = root.Add<TutorialTiles>();
  tiles.rider = engine.character->CharacterControllerGO;
  tiles.originObject = root.AddChild("Tiles");
  tiles.tileTemplate = BuildPracticeTile;
  tiles.StartPlatform = tiles.originObject->AddChild();
  // The start platform is built here by the same function that serves as the template. It sits at
  // the origin of Tiles, where kClearing keeps obstacles away.
  BuildPracticeTile(*tiles.StartPlatform);
  engine.tiles = tiles;
}

}  // namespace

void BuildTutorialScene(GameObject& scene) {
  Layers::Apply();
  const MountainLook look = PracticeLook();
  // The engine comes last: it needs the hub awake and the rider dressed.
  BuildHub(scene.AddChild("StateHolder"));
  GameObject& sound = scene.AddChild();
  GameObject& rider = scene.AddChild("Rider");
  GameObject& rig = scene.AddChild("Camera rig");
  GameObject& field = scene.AddChild("Field");
  GameObject& backdrop = scene.AddChild("Backdrop");
  GameObject& screen = scene.AddChild("Interface");
  auto& engine = scene.AddChild("Engine").Add<TutorialSceneEngine>();
  engine.teacher = engine.Object().Add<TutorialTeacher>();

  // BuildPupil sets engine.character, which BuildField reads. BuildCamera sets engine.acScript and
  // runs first as an argument, so that BuildBackdrop finds it.
  BuildSound(sound, engine);
  BuildPupil(rider, engine);
  BuildBackdrop(backdrop, engine, BuildCamera(rig, engine, look));
  BuildField(field, engine, look);
  BuildTutorialInterface(screen, engine);
  // Done once, at the first draw. The shadow setting goes in before WarmUp, so that the warm-up
  // already runs with it.
  Rx::Every(Phase::Draw).First().Subscribe(scene.UntilDestroyed(), [] {
    RenderSystem& renderer = World::Get<RenderSystem>();
    renderer.showShadows = Hub().LocalData().ShowShadows.Value();
    renderer.WarmUp();
  });
}

}  // namespace Pelmar::Scenes
