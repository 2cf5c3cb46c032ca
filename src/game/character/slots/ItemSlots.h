// The slots for what a rider wears.
#pragma once

#include "game/character/slots/AbstractCharacterSlot.h"
#include "game/shop/characters/CharactersShopExtensions.h"

namespace Pelmar::Core::inline CharacterSlots {

/// Skis with poles, or a board.
class GearCharacterSlot : public AbstractCharacterSlot {
 public:
  explicit GearCharacterSlot(ISlotCharcterProvider& provider);

  bool AcceptsShortCode(const std::string& shortCode) const override { return Characters::IsGearShortCode(shortCode); }
  void Equip(const std::string& shortCode) override;
  void Unequip() override;
  void SetTexture(const std::string& shortCode, int stage) override;

 private:
  std::string equippedShortCode;
};

/// Gloves are part of the rider's model, and only shown and painted.
class GlovesCharacterSlot : public AbstractCharacterSlot {
 public:
  using AbstractCharacterSlot::AbstractCharacterSlot;

  bool AcceptsShortCode(const std::string& shortCode) const override {
    return Characters::IsEmbeddedAccessoryShortCode(shortCode);
  }
  void Equip(const std::string& shortCode) override;
  void Unequip() override;
  void SetTexture(const std::string& shortCode, int stage) override;
};

/// A hat, a backpack or glasses, as its id says.
class StandardAccessorySlot : public AbstractCharacterSlot {
 public:
  using AbstractCharacterSlot::AbstractCharacterSlot;

  bool AcceptsShortCode(const std::string& shortCode) const override;
  void Equip(const std::string& shortCode) override;
  void Unequip() override;
  void SetTexture(const std::string& shortCode, int stage) override;
};

}  // namespace Pelmar::Core::inline CharacterSlots
