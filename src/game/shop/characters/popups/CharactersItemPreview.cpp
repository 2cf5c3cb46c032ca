/*
 * Builds a model for an item code on a slowly turning spot and shows it through a camera of its
 * own. Display looks up the code's kind in a small table whose row gives the camera framing, the
 * builder and the way to paint a stage. SetModelStage works on the code and model that Display
 * left behind, so it does nothing until a Display has built something. Hide stops the turning and
 * the camera; the model waits for the next Display to replace it.
 */
#include "game/shop/characters/popups/CharactersItemPreview.h"

#include "engine/physics/puppet/PuppetRig.h"
#include "engine/render/Camera.h"
#include "engine/render/animation/Animator.h"
#include "game/character/CharacterAnimationThirdPerson.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterSetupScript.h"
#include "game/framework/utils/Extensions.h"
#include "game/shop/characters/CharactersShopExtensions.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Characters {
namespace {

constexpr float kSecondsPerTurn = 15;
constexpr float kBackpackDepth = 0.2f;

struct Mount {
  float height;
  float scale;
};

// Backpack codes are compared whole and hat codes by a part of them, so variants of a flower or
// space hat share one mount. A slot that is neither gets height 0.5 and scale 4.5.
Mount MountOf(const CharacterAccesory& accessory) {
  const std::string& code = accessory.shortCode;
  if (accessory.slotName == Constants::BackpackSlot) {
    if (code == "CLOTHING_BACK_BAT") return {0.1f, 2};
    return code == "CLOTHING_BACK_DRAGON" ? Mount{0.5f, 2} : Mount{0.7f, 2.8f};
  }
  if (accessory.slotName != Constants::HatSlot) return {0.5f, 4.5f};
  const auto contains = [&](const char* part) { return code.find(part) != std::string::npos; };
  if (contains("CLOTHING_HAT_FLOWER")) return {0, 4};
  return contains("CLOTHING_HAT_SPACE") ? Mount{0, 2.5f} : Mount{0.4f, 3};
}

// The code is looked up before CreateInstance, and an unknown one gives null.
GameObject* BuildCharacter(const CharactersItemPreview& preview, const std::string& code) {
  const CharactersDescriptor& characters = Hub().CharactersDescriptors().at(0);
  if (!characters.ContainsKey(code)) return nullptr;
  CharacterSetupScript& rider = characters.CreateInstance(code, *preview.placementSpot);
  rider.characterAnimator->SetController(preview.characterRedBoxAnimator);
  // The third-person animation and the puppet rig are switched off before Setup, which leaves the
  // pose to the preview's own animator controller.
  rider.CharacterControllerGO->Get<CharacterAnimationThirdPerson>()->SetEnabled(false);
  rider.PuppetRigRef->SetEnabled(false);
  rider.PuppetRigScript->Object().SetActive(false);
  rider.Setup();
  rider.SetGearVisible(false);
  return &rider.Object();
}

// Two objects are nested: the outer one takes height and scale, the inner one the half turn and
// the offset. SetupAnimation resets the rotation of the returned outer object, so a half turn
// placed there would be lost. The offset is scaled too: at scale 2.8 a backpack sits 0.1 * 2.8 =
// 0.28 behind the axis.
GameObject* BuildAccessory(const CharactersItemPreview& preview, const std::string& code) {
  const CharacterAccesory* accessory = Hub().AccessoriesDescriptors().at(0).Item(code);
  if (!accessory || !accessory->model) return nullptr;
  GameObject& model = preview.placementSpot->AddChild("Mount");
  GameObject& worn = Instantiate(accessory->model, model);
  if (accessory->slotName == Constants::BackpackSlot) {  // its good side is the one away from the rider
    worn.SetLocalEulerAngles({0, 180, 0});
    worn.SetLocalPosition({0, 0, -kBackpackDepth / 2});
  }
  const Mount mount = MountOf(*accessory);
  model.SetLocalPosition({0, mount.height, 0});
  model.SetLocalScale(mount.scale);
  return &model;
}

template <class Entry>
GameObject* BuildPreview(const CharactersItemPreview& preview, const Entry* entry) {
  return entry && entry->Preview ? &Instantiate(entry->Preview, *preview.placementSpot) : nullptr;
}

GameObject* BuildGear(const CharactersItemPreview& preview, const std::string& code) {
  return BuildPreview(preview, Hub().GearDescriptors().at(0).Item(code));
}

GameObject* BuildGloves(const CharactersItemPreview& preview, const std::string& code) {
  return BuildPreview(preview, Hub().EmbeddedAccessoriesDescriptor().Item(code));
}

// Needs the object that carries the CharacterSetupScript, which is the one BuildCharacter returns.
void SetSkin(GameObject& rider, const TexturePtr& texture) { rider.Get<CharacterSetupScript>()->SetTexture(texture); }

}  // namespace

struct CharactersItemPreview::ModelSetup {
  SettingsFor settingsFor;
  bool (*ShouldProcess)(std::string_view);
  GameObject* (*InternalSetup)(const CharactersItemPreview&, const std::string&);
  TexturePtr (IStateHolder::*StageTexture)(std::string_view, int) const;
  // A row that stops before this field gets the default; only the characters row names its own
  // painter.
  void (*InternalSetTexture)(GameObject&, const TexturePtr&) = SetChildRenderersTexture;
};

// The first row whose test accepts the code wins. Fallback has no row, as it is only a camera
// setting.
const CharactersItemPreview::ModelSetup* CharactersItemPreview::SetupFor(std::string_view code) {
  static constexpr ModelSetup kSetups[] = {
      {SettingsFor::Characters, IsCharacterShortCode, BuildCharacter, &IStateHolder::GetCharacterStageTexture, SetSkin},
      {SettingsFor::Accessories, IsClosingShortCode, BuildAccessory, &IStateHolder::GetAccessoryStageTexture},
      {SettingsFor::Gear, IsGearShortCode, BuildGear, &IStateHolder::GetGearStageTexture},
      {SettingsFor::EmbededAccessories, IsEmbeddedAccessoryShortCode, BuildGloves,
       &IStateHolder::GetEmbededAccessoryStateTexture}};
  for (const ModelSetup& setup : kSetups) {
    if (setup.ShouldProcess(code)) return &setup;
  }
  return nullptr;
}

void CharactersItemPreview::Display(const std::string& code) {
  shortCode = code;
  camera->Object().SetActive(true);
  // The field is emptied at once, so an unknown code or a failed build leaves it null and
  // SetModelStage then returns early.
  if (const Ref<GameObject> previous = std::exchange(modelObject, nullptr)) {
    previous->SetActive(false);  // this frame is still drawn
    Destroy(*previous);
  }
  const ModelSetup* setup = SetupFor(shortCode);
  if (!setup) return;
  SetupCamera(setup->settingsFor);
  modelObject = setup->InternalSetup(*this, shortCode);
  if (modelObject) SetupAnimation();
}

void CharactersItemPreview::SetModelStage(int stage) {
  if (!modelObject) return;
  // The lookup needs no null check: a model exists only if Display found a row for this same code.
  const ModelSetup& setup = *SetupFor(shortCode);
  // Without a texture for the stage the model keeps its present look.
  if (const TexturePtr texture = (Hub().*setup.StageTexture)(shortCode, stage)) {
    setup.InternalSetTexture(*modelObject, texture);
  }
}

void CharactersItemPreview::Hide() {
  camera->Object().SetActive(false);
  turntable.Kill();
}

void CharactersItemPreview::SetupCamera(SettingsFor kind) {
  // The exact kind is sought through the whole list before Fallback, so the order of the two in
  // the list doesn't matter. With neither present, camera and spot keep their former values.
  for (const SettingsFor wanted : {kind, SettingsFor::Fallback}) {
    for (const CameraSettings& settings : cameraSettings) {
      if (settings.For != wanted) continue;
      camera->orthographicSize = settings.CameraSize;
      placementSpot->SetLocalPosition(WithY(placementSpot->LocalPosition(), settings.PlacementSpotY));
      return;
    }
  }
}

void CharactersItemPreview::SetupAnimation() {
  modelObject->SetLocalRotation(kNoRotation);
  if (auto* animator = modelObject->GetInChildren<Animator>()) animator->SetEnabled(true);
  // A turn already running goes on across a change of item, so the angle doesn't jump back to 0.
  if (turntable) return;
  const auto turn = [this](float yaw) { placementSpot->SetLocalEulerAngles({0, yaw, 0}); };
  turn(0);
  // A full circle takes 15 seconds, 24 degrees a second on average. Yaw 360 looks the same as yaw
  // 0, which hides the seam between loops.
  turntable = Tween::Value(UntilDestroyed(), 0.0f, 360, kSecondsPerTurn, turn).SetLoops(Tween::kForever);
}

}  // namespace Pelmar::Characters
