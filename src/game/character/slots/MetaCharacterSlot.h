#pragma once

#include "game/character/slots/AbstractCharacterSlot.h"

namespace Pelmar::Core::inline CharacterSlots {

/// All six slots of a provider. An item goes to the first that accepts it; one that none accepts is ignored.
class MetaCharacterSlot : public AbstractCharacterSlot {
 public:
  explicit MetaCharacterSlot(ISlotCharcterProvider& provider);

  bool AcceptsShortCode(const std::string& shortCode) const override { return Accepting(shortCode) != nullptr; }
  void Equip(const std::string& shortCode) override;
  void Equip(const std::string& slotID, const std::string& shortCode);
  void EquipAfterPurchase(const std::string& shortCode, float characterAngle) override;
  void Unequip() override;
  void Unequip(const std::string& slotID);
  void SetTexture(const std::string& shortCode, int stage) override;

  /// Puts on what the player has in every slot but the rider's own.
  void EquipPlayerItems();

 private:
  AbstractCharacterSlot* Accepting(const std::string& shortCode) const;
  AbstractCharacterSlot* Named(const std::string& slotID) const;

  std::vector<std::unique_ptr<AbstractCharacterSlot>> slots;
};

}  // namespace Pelmar::Core::inline CharacterSlots
