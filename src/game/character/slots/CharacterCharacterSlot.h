#pragma once

#include "game/character/slots/AbstractCharacterSlot.h"
#include "game/shop/characters/CharactersShopExtensions.h"

namespace Pelmar::Core::inline CharacterSlots {

/// Exchanges the rider itself. The provider has the new one at once, and is told to show it a moment later.
class CharacterCharacterSlot : public AbstractCharacterSlot {
 public:
  explicit CharacterCharacterSlot(ISlotCharcterProvider& provider);

  bool AcceptsShortCode(const std::string& shortCode) const override {
    return Characters::IsCharacterShortCode(shortCode);
  }
  void Equip(const std::string& shortCode) override;
  void EquipAfterPurchase(const std::string& shortCode, float characterAngle) override;
  void Unequip() override {}
  void SetTexture(const std::string& shortCode, int stage) override;

 private:
  struct OldNewCharactersPair {
    Ref<CharacterSetupScript> Old;
    Ref<CharacterSetupScript> New;
  };

  OldNewCharactersPair InternalEquip(const std::string& shortCode, bool deactiveOld);
  Routine SwapDuringSpin(OldNewCharactersPair pair);
};

}  // namespace Pelmar::Core::inline CharacterSlots
