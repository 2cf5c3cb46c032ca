/*
 * Dresses the provider's current rider, fetched anew on each call, with items looked up by short
 * code. Gear swaps the meshes of renderers that the rider already has, gloves are switched on and
 * off, and other accessories are instantiated and attached. An `Equip` that puts something on ends
 * with `SetOwnedTexture`, which leads back to the slot's own `SetTexture`, so the item has to be
 * in place by then.
 */
#include "game/character/slots/ItemSlots.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "game/character/AnimatorParams.h"
#include "game/character/CharacterSetupScript.h"
#include "game/framework/utils/Extensions.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core::inline CharacterSlots {

GearCharacterSlot::GearCharacterSlot(ISlotCharcterProvider& provider)
    : AbstractCharacterSlot(provider, Constants::GearSlot) {}

void GearCharacterSlot::Equip(const std::string& shortCode) {
  const CharacterSetupScript* rider = SlotCharacterProvider.Character();
  const Gear* gear = Hub().GearDescriptors().at(0).Item(shortCode);
  if (!rider || !gear) return;
  // Goes through the rider's parts and not the item's, so that a part left from the previous gear
  // is hidden when the new gear has none of that type.
  for (const auto& [type, renderer] : rider->GearComponents) {
    const GearComponent* part = gear->TryGetValue(type);
    renderer->Object().SetActive(part != nullptr);
    if (!part) continue;
    renderer->SetMesh(part->Mesh);
    renderer->materials = part->Materials;
  }
  rider->characterAnimator->SetBool(AnimatorParams::kUsingSkis, gear->UseSki);
  rider->characterAnimator->SetBool(AnimatorParams::kUsingBoard, gear->UseBoard);
  // Has to be set before painting, because `SetTexture` ignores any code but this one.
  equippedShortCode = shortCode;
  SetOwnedTexture(shortCode);
}

void GearCharacterSlot::Unequip() {
  // Only hides the gear; `equippedShortCode` stays, so a new texture for it is still applied.
  if (CharacterSetupScript* rider = SlotCharacterProvider.Character()) rider->SetGearVisible(false);
}

void GearCharacterSlot::SetTexture(const std::string& shortCode, int stage) {
  const CharacterSetupScript* rider = SlotCharacterProvider.Character();
  // All gear shares the same renderers, so a texture for gear that isn't equipped would land on
  // the wrong item.
  if (!rider || shortCode != equippedShortCode) return;
  const TexturePtr texture = Hub().GetGearStageTexture(shortCode, stage);
  for (const auto& part : rider->GearComponents) part.MeshRenderer->SetTexture(texture);
}

void GlovesCharacterSlot::Equip(const std::string& shortCode) {
  const CharacterSetupScript* rider = SlotCharacterProvider.Character();
  if (!rider || shortCode == Constants::EMPTY) return Unequip();
  rider->Glove->SetActive(true);
  SetOwnedTexture(shortCode);
}

void GlovesCharacterSlot::Unequip() {
  if (const CharacterSetupScript* rider = SlotCharacterProvider.Character()) rider->Glove->SetActive(false);
}

void GlovesCharacterSlot::SetTexture(const std::string& shortCode, int stage) {
  const CharacterSetupScript* rider = SlotCharacterProvider.Character();
  if (rider) SetChildRenderersTexture(*rider->Glove, Hub().GetEmbededAccessoryStateTexture(shortCode, stage));
}

bool StandardAccessorySlot::AcceptsShortCode(const std::string& shortCode) const {
  const CharacterAccesory* accessory = Hub().AccessoriesDescriptors().at(0).Item(shortCode);
  // Several slots share this class, and the item's slot name decides which of them takes it: the
  // backpack slot refuses a hat. An unknown code is refused by all.
  return accessory && accessory->slotName == ID;
}

void StandardAccessorySlot::Equip(const std::string& shortCode) {
  if (shortCode == Constants::EMPTY) return Unequip();
  CharacterSetupScript* rider = SlotCharacterProvider.Character();
  const CharacterAccesory* accessory = Hub().AccessoriesDescriptors().at(0).Item(shortCode);
  if (!rider || !accessory) return;
  // The placement is looked up by the rider's own code, as the same accessory may sit differently
  // on another character.
  rider->AssignAccessory(accessory->slotName, Instantiate(accessory->model, rider->Object()),
                         accessory->GetTransformsForSpecificCharacter(rider->characterShortcode));
  SetOwnedTexture(shortCode);
}

void StandardAccessorySlot::Unequip() {
  if (CharacterSetupScript* rider = SlotCharacterProvider.Character()) rider->RemoveAccessory(ID);
}

void StandardAccessorySlot::SetTexture(const std::string& shortCode, int stage) {
  const CharacterSetupScript* rider = SlotCharacterProvider.Character();
  GameObject* anchor = rider ? rider->GetSlotTransform(ID) : nullptr;
  // Paints only below this slot's anchor, which leaves the rider's other accessories alone.
  if (anchor) SetChildRenderersTexture(*anchor, Hub().GetAccessoryStageTexture(shortCode, stage));
}

}  // namespace Pelmar::Core::inline CharacterSlots
