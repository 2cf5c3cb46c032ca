/*
 * Builds the small 3D scene behind the end screen's picture, and the flat backdrop that goes
 * behind it. BuildResultStage sets props from the loaded mountain around a spot for the rider, and
 * adds one camera for the screen and one for sharing. Both cameras take the mountain's air with a
 * light and fog of their own. Without a loaded level the stage has no props, a default atmosphere
 * and no backdrop.
 */
#include "engine/assets/Bundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTexture.h"
#include "game/state/IStateHolder.h"
#include "game/state/PelmarLevel.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/EndScreenParts.h"
#include "scenes/run/MountainLook.h"

namespace Pelmar::Scenes {

namespace {

// High above the slope: the cameras see no further than 50, so the run's track stays out of their
// pictures.
constexpr Vec3 kStagePlace{0, 400, 0};
constexpr int kGifPixels = 400;

struct Prop {
  const char* model;
  Vec3 place;
  float scale = 1;
};
/// The rider faces +z, and the cameras look back at it.
constexpr Prop kProps[] = {
    {"ground_low", {0, 0, 0}},         {"tree_0", {3.1f, 0, -6}, 0.62f},    {"tree_1", {-3.4f, 0, -7}, 0.66f},
    {"tree_2", {5.4f, 0, -14}, 0.7f},  {"tree_0", {-5.6f, 0, -15}, 0.72f},  {"tree_1", {6, 0, -23}, 0.7f},
    {"tree_2", {-6.3f, 0, -24}, 0.7f}, {"clump_0", {1.9f, 0, -3.4f}, 0.5f}, {"rock_0", {-2, 0, -3.6f}, 0.42f}};

// Null when no level is loaded, so callers have to check it.
BundlePtr MountainBundle() {
  const PelmarLevelPtr level = Hub().LoadedLevel();
  return level ? level->CommonBundle : nullptr;
}

Atmosphere MountainAir() {
  const BundlePtr bundle = MountainBundle();
  return bundle ? MountainLook::Read(*bundle).atmosphere : Atmosphere();
}

// Turned by 180 degrees to look along -z at the rider, who faces +z.
Camera& AddCamera(GameObject& parent, const char* name, Vec3 place, float pitch) {
  GameObject& object = parent.AddChild(name);
  object.SetLocalPosition(place);
  object.SetLocalEulerAngles({pitch, 180, 0});
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = 32;
  camera.farClip = 50;
  camera.shadowDistance = 16;
  camera.bent = false;
  Atmosphere& air = camera.atmosphere.emplace(MountainAir());
  // Replaces the mountain's own sun. It points to +z, the side the rider faces, so the light falls
  // on the front that the cameras see.
  air.towardsSun = {0.55f, 0.75f, 0.7f};
  // Fog is complete at 38, before the far clip at 50, so nothing is seen to be cut off. The
  // furthest tree, at z -24, is about 30 from the character camera.
  air.fogStart = 12;
  air.fogEnd = 38;
  return camera;
}

}  // namespace

EndScreen::EndScreenCharacterPreview& BuildResultStage(GameObject& root) {
  root.SetLocalPosition(kStagePlace);
  if (const BundlePtr bundle = MountainBundle()) {
    for (const Prop& prop : kProps) {
      GameObject& object = root.AddChild(prop.model);
      bundle->Load<Model>(fmt::format("models/{}.glb", prop.model))->Instantiate(object);
      object.SetLocalPosition(prop.place);
      object.SetLocalScale(prop.scale);
    }
  }

  auto& preview = root.Add<EndScreen::EndScreenCharacterPreview>();
  preview.characterPlacementSpot = root.AddChild("Spot");
  preview.characterPlacementSpot->SetLocalEulerAngles({0, -16, 0});

  Camera& camera = AddCamera(root, "CharacterCamera", {0, 1.4f, 5.9f}, 3.2f);
  camera.clear = Camera::Clear::Color;
  camera.targetTexture = std::make_shared<RenderTexture>(1, 1);  // until its picture has a size
  preview.characterCamera = camera;

  Camera& share = AddCamera(root, "ShareCamera", {0, 1.3f, 4.2f}, 6);
  share.targetTexture = std::make_shared<RenderTexture>(kGifPixels, kGifPixels);
  // Rests until a picture is to be shared, so that it costs no drawing in the meantime.
  share.Object().SetActive(false);
  preview.shareCamera = share;
  return preview;
}

void BuildResultBackdrop(Kit::Node parent) {
  using namespace Kit;
  const PelmarLevelPtr level = Hub().LoadedLevel();
  // Skips a layer that the level lacks or has left empty, so a mountain may come with fewer than
  // three.
  const auto layer = [&](std::size_t index, Spot spot) {
    if (level && index < level->BackgroundSprites.size() && level->BackgroundSprites[index]) {
      Decal(parent, "", spot).sprite = level->BackgroundSprites[index];
    }
  };
  // Only the top of the sky's picture has anything in it, and that has to reach the horizon.
  layer(0, {{0, -0.55f}, Anchor::kTopRight});
  // The peaks stand on this line: each is raised by half its height, 160 of 320 and 88 of 176. The
  // sky spans from -0.55 to 1, so the horizon at 0.47 falls about a third of the way down its
  // picture.
  constexpr Vec2 kHorizon{0.5f, 0.47f};
  layer(1, {kHorizon, kHorizon, {0, 160}, {768, 320}});
  layer(2, {kHorizon, kHorizon, {0, 88}, {768, 176}});
}

}  // namespace Pelmar::Scenes
