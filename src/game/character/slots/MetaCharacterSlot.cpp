/*
 * Fronts the single slots and passes a request on to the one that accepts its short code or bears
 * its slot id. They share one provider and so dress the same rider.
 */
#include "game/character/slots/MetaCharacterSlot.h"

#include "game/character/slots/CharacterCharacterSlot.h"
#include "game/character/slots/ItemSlots.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core::inline CharacterSlots {

MetaCharacterSlot::MetaCharacterSlot(ISlotCharcterProvider& provider) : AbstractCharacterSlot(provider, "meta") {
  // The order matters for lookups by code: whatever the rider's own slot accepts never reaches the
  // item slots.
  slots.push_back(std::make_unique<CharacterCharacterSlot>(provider));
  slots.push_back(std::make_unique<GearCharacterSlot>(provider));
  slots.push_back(std::make_unique<GlovesCharacterSlot>(provider, Constants::GlovesSlot));
  for (const char* id : {Constants::HatSlot, Constants::BackpackSlot, Constants::GlassesSlot}) {
    slots.push_back(std::make_unique<StandardAccessorySlot>(provider, id));
  }
}

AbstractCharacterSlot* MetaCharacterSlot::Accepting(const std::string& shortCode) const {
  for (const auto& slot : slots) {
    if (slot->AcceptsShortCode(shortCode)) return slot.get();
  }
  return nullptr;
}

AbstractCharacterSlot* MetaCharacterSlot::Named(const std::string& slotID) const {
  for (const auto& slot : slots) {
    if (slot->ID == slotID) return slot.get();
  }
  return nullptr;
}

void MetaCharacterSlot::Equip(const std::string& shortCode) {
  if (auto* slot = Accepting(shortCode)) slot->Equip(shortCode);
}

void MetaCharacterSlot::Equip(const std::string& slotID, const std::string& shortCode) {
  // Id and code have to agree: a hat's code sent to the glasses slot is dropped, whereas the
  // overload without an id would find the hat slot for it.
  if (auto* slot = Named(slotID); slot && slot->AcceptsShortCode(shortCode)) slot->Equip(shortCode);
}

void MetaCharacterSlot::EquipAfterPurchase(const std::string& shortCode, float characterAngle) {
  if (auto* slot = Accepting(shortCode)) slot->EquipAfterPurchase(shortCode, characterAngle);
}

void MetaCharacterSlot::Unequip() {
  // This includes the rider's own slot, whose `Unequip` is empty, so the rider itself stays.
  for (const auto& slot : slots) slot->Unequip();
}

void MetaCharacterSlot::Unequip(const std::string& slotID) {
  if (auto* slot = Named(slotID)) slot->Unequip();
}

void MetaCharacterSlot::SetTexture(const std::string& shortCode, int stage) {
  if (auto* slot = Accepting(shortCode)) slot->SetTexture(shortCode, stage);
}

void MetaCharacterSlot::EquipPlayerItems() {
  // The rider's own slot has to stay out of this: `StandInRider` calls it from `SwapCharacter`,
  // and equipping a character would lead to another swap, and so on without end.
  for (const char* id : {Constants::HatSlot, Constants::GlassesSlot, Constants::BackpackSlot, Constants::GlovesSlot}) {
    Equip(id, Player().GetSlotContent(id));
  }
  Equip(Constants::GearSlot, Player().Gear());
}

}  // namespace Pelmar::Core::inline CharacterSlots
