/*
 * Builds two small 3D sets that the shop shows as pictures: the podium for the player's rider, and
 * a turntable for single items, 60 units aside. AddStudioCamera gives each set an orthographic
 * camera that draws into a texture, at first 1x1. CameraPicture ties a camera to an interface
 * image, and its CameraFeed replaces texture and sprite together whenever the image's size in
 * pixels changes. For the rider, each framing becomes a pair of adjusters, one for the rider's
 * turn and one for the camera.
 */
#include "engine/assets/AssetSource.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/CharactersPurchaseEffects.h"
#include "game/shop/characters/adjusters/ViewAdjusters.h"
#include "game/shop/characters/popups/CharactersItemPreview.h"
#include "scenes/character/RiderAnimators.h"
#include "scenes/shop/characters/CharactersParts.h"

namespace Pelmar::Scenes {
namespace {

using namespace Characters;

/// Riders face +z, so this sees them from a little above and to one side.
constexpr Vec3 kViewAngles{13, 196, 0};
// An orthographic view shows things equally large from any distance, so this sets only the room
// before the focus; the smoke, 1.5 from its own centre, has to fit in it. The far clip, shadow
// distance and shadow ball are derived from it.
constexpr float kCameraDistance = 5;
constexpr float kReframeSeconds = 0.45f;
/// Round the focus: the podium's rim, from the highest framing, lies well inside it.
constexpr float kShadowRadius = 2;
/// Out of the other camera's sight.
constexpr Vec3 kTurntablePlace{60, 0, 0};

/// Keeps a camera's texture as large as the image that shows it.
class CameraFeed final : public Component {
 public:
  // Fit uses camera and image without testing them, so both must be set before the feed is first
  // enabled.
  Ref<Camera> camera;
  Ref<UiImage> image;
  float narrowestAspect = 0;

 private:
  void OnEnable() override { Fit(); }
  // The layout or the screen can change while the picture shows, so the size is checked every
  // frame; Fit returns early when it is the same.
  void LateUpdate() override { Fit(); }
  // Hidden, the stage is not drawn: its picture and depth would only hold memory. It is drawn afresh on showing.
  void OnDisable() override {
    // No wanted size is below 1, so zero makes the next Fit build a new texture even if the image
    // kept its size.
    pixels = Vec2(0);
    if (camera) camera->targetTexture = std::make_shared<RenderTexture>(1, 1);
    // The old sprite was made from the large texture, so it has to go too, or that memory would
    // stay in use.
    if (image && camera) image->sprite = Sprite::FromTexture(camera->targetTexture);
  }

  void Fit() {
    // Turns layout units into screen pixels: an image half of Screen::kWidth wide gets a texture
    // 540 wide on a screen of 1080 pixels. The floor of 1 rules out an empty texture and a
    // division by zero in the aspect.
    const Vec2 wanted = glm::max(glm::round(image->Rectangle().Size() * Screen::Pixels().x / Screen::kWidth), 1.0f);
    if (wanted == pixels) return;
    pixels = wanted;
    camera->targetTexture = std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    image->sprite = Sprite::FromTexture(camera->targetTexture);
    if (narrowestAspect > 0) KeepWidth(pixels.x / pixels.y);
  }

  void KeepWidth(float aspect) {
    // Kept from the first call, so that each later size starts from the built angle and the
    // widening doesn't add up.
    if (!builtFieldOfView) builtFieldOfView = camera->fieldOfView;
    const float half = glm::radians(*builtFieldOfView) / 2;
    // The width in view goes with tan(half) * aspect, so the tangent grows as the aspect shrinks.
    // Built at 40 degrees with a narrowest aspect of 0.6, a picture of aspect 0.5 gets tan(20°) *
    // 1.2 = 0.437, which is about 47 degrees.
    camera->fieldOfView = aspect >= narrowestAspect
                              ? *builtFieldOfView
                              : glm::degrees(2 * std::atan(std::tan(half) * narrowestAspect / aspect));
  }

  Vec2 pixels{0};
  std::optional<float> builtFieldOfView;
};

Vec3 CameraPlace(float focusHeight) {
  // Steps back from the focus against the view direction, so the focus stays in the middle of the
  // picture. With a tilt of 13 degrees the camera stands 5 * sin(13°), about 1.12, above it: a
  // focus at 0.68 puts it at about 1.8.
  return Vec3(0, focusHeight, 0) - Math::Euler(kViewAngles) * kForward * kCameraDistance;
}

Camera& AddStudioCamera(GameObject& parent, float focusHeight) {
  GameObject& object = parent.AddChild("Camera");
  object.SetActive(false);
  object.SetLocalPosition(CameraPlace(focusHeight));
  object.SetLocalEulerAngles(kViewAngles);
  auto& camera = object.Add<Camera>();
  camera.orthographic = true;
  // The focus is 5 ahead, so the view reaches as far behind it as before it.
  camera.farClip = 2 * kCameraDistance;
  camera.shadowDistance = kCameraDistance + 2;
  // Only the rider and the podium take shadows.
  camera.shadowBall = Camera::ShadowBall{.ahead = kCameraDistance, .radius = kShadowRadius};
  camera.clear = Camera::Clear::Color;
  camera.targetTexture = std::make_shared<RenderTexture>(1, 1);  // never the screen
  camera.atmosphere = Atmosphere{
      .towardsSun = {0.55f, 0.75f, 0.75f}, .skyFill = {0.74f, 0.8f, 0.95f, 1}, .groundFill = {0.72f, 0.72f, 0.84f, 1}};
  return camera;
}

TexturePtr Particle(const std::string& name) {
  return AssetSource::Builtin().Load<Texture>("art/particles/" + name + ".png");
}

/// Thickest after about a second, when the item changes.
GameObject& AddSmoke(GameObject& parent) {
  GameObject& smoke = parent.AddChild("Smoke");
  smoke.SetActive(false);
  // Between camera and rider, 1.5 along the line of sight, so that the puffs cover the rider while
  // the item changes.
  smoke.SetLocalPosition(Vec3(0, 0.78f, 0) - Math::Euler(kViewAngles) * kForward * 1.5f);
  smoke.Add<ParticleSystem>(ParticleSettings{.loop = false,
                                             .duration = 1,
                                             .rate = 60,
                                             .box = {0.8f, 1.25f, 0.1f},
                                             .spread = 180,
                                             .speed = {0.3f, 0.9f},
                                             .lifetime = {0.45f, 0.7f},
                                             .drag = 2,
                                             .size = {0.45f, 0.7f},
                                             .endSize = 1.5f,
                                             .spin = {-90, 90},
                                             .colors = {Color::White(), Color::Hex(0xE4F3FF), Color::Hex(0xCFE6FF)},
                                             .fadeIn = 0.15f,
                                             .fadeOut = 0.35f,
                                             .texture = Particle("puff")});
  // A child of the smoke, so it is switched on and off with it. It emits for half a second longer,
  // and its sorting order draws the stars over the puffs.
  smoke.AddChild("Stars")
      .Add<ParticleSystem>(ParticleSettings{.loop = false,
                                            .duration = 1.5f,
                                            .rate = 26,
                                            .box = {0.9f, 1, 0.1f},
                                            .spread = 180,
                                            .speed = {1.2f, 2.4f},
                                            .lifetime = {0.6f, 1},
                                            .drag = 2.5f,
                                            .size = {0.1f, 0.22f},
                                            .endSize = 0.4f,
                                            .spin = {-200, 200},
                                            .colors = {Kit::kYellow, Kit::kYellow, Color::Hex(0xFF8FC4)},
                                            .texture = Particle("star")})
      .sortingOrder = 1;
  return smoke;
}

// How the camera and rider stand for one shop section. `size` becomes the camera's orthographic
// size, so smaller is closer: 0.88 for eyewear against 1.19 for the whole rider. A yaw of 165
// turns the rider's back to the camera.
struct Framing {
  ShopItemCategory category;
  float riderYaw;
  float focusHeight;
  float size;
};
/// The first is the screen's own.
constexpr Framing kFramings[] = {
    {ShopItemCategory::Characters, 0, 0.68f, 1.19f},  {ShopItemCategory::Gear, -32, 0.68f, 1.19f},
    {ShopItemCategory::Headwear, 8, 0.98f, 0.92f},    {ShopItemCategory::Eyewear, 8, 0.98f, 0.88f},
    {ShopItemCategory::Backpacks, 165, 0.78f, 1.08f}, {ShopItemCategory::Gloves, 12, 0.78f, 1.05f}};

}  // namespace

UiImage& CameraPicture(Kit::Node parent, Camera& camera, Kit::Spot spot, float narrowestAspect) {
  UiImage& image = Kit::Named("CameraPicture", Kit::Decal(parent, "", spot));
  auto& feed = image.Object().Add<CameraFeed>();
  feed.camera = camera;
  feed.image = image;
  feed.narrowestAspect = narrowestAspect;
  return image;
}

void BuildRiderStage(GameObject& root, CharactersController& controller) {
  using namespace ViewAdjusters;
  GameObject& podium = root.AddChild("Podium");
  podium.SetLocalScale(0.86f);
  AssetSource::Builtin().Load<Model>("models/shop/podium.glb")->Instantiate(podium);
  // Starts exactly where the adjusters of the first framing would bring it, since both take the
  // place from CameraPlace.
  controller.shopCamera = AddStudioCamera(root, kFramings[0].focusHeight);
  controller.shopCamera->orthographicSize = kFramings[0].size;
  controller.charactersPurchaseEffects = root.Add<CharactersPurchaseEffects>();
  controller.charactersPurchaseEffects->shopSmokeParticle = AddSmoke(root);
  for (const Framing& framing : kFramings) {
    // Both adjusters get the same duration, so the rider's turn and the camera's move end
    // together.
    controller.sectionViewAdjusters.push_back(
        {framing.category,
         {std::make_shared<CharacterViewAdjuster>(CharacterViewSettings{framing.riderYaw}, kReframeSeconds),
          std::make_shared<ShopCameraViewAdjuster>(
              ShopCameraViewSettings{CameraPlace(framing.focusHeight), framing.size}, kReframeSeconds)}});
  }
}

CharactersItemPreview& BuildTurntable(GameObject& root) {
  using enum CharactersItemPreview::SettingsFor;
  root.SetLocalPosition(kTurntablePlace);
  auto& preview = root.Add<CharactersItemPreview>();
  // The placement spot stays at the root's origin, so a focus height of 0 centres the view on it.
  preview.camera = AddStudioCamera(root, 0);
  preview.placementSpot = root.AddChild("PlacementSpot");
  preview.characterRedBoxAnimator = RiderAnimator();
  preview.cameraSettings = {{Characters, 0.98f, -0.82f},
                            {Accessories, 1.7f, -0.72f},
                            {EmbededAccessories, 0.7f, -0.5f},
                            {Gear, 0.87f, -0.62f},
                            {Fallback, 1.5f, -0.7f}};
  return preview;
}

}  // namespace Pelmar::Scenes
