#pragma once

#include "engine/tween/Tween.h"
#include "game/character/slots/ISlotCharcterProvider.h"

namespace Pelmar::Core::inline CharacterSlots {

/// Once, two physics steps after it is subscribed: the time that a new rider is given before it is shown.
Stream<> AfterRiderHasSettled();

/// Puts one kind of item on its provider's rider; without a rider it does nothing. The player's data is only read.
class AbstractCharacterSlot {
 public:
  AbstractCharacterSlot(ISlotCharcterProvider& provider, std::string id)
      : ID(std::move(id)), SlotCharacterProvider(provider) {}
  virtual ~AbstractCharacterSlot() = default;

  virtual bool AcceptsShortCode(const std::string& shortCode) const = 0;
  virtual void Equip(const std::string& shortCode) = 0;
  /// Spins the rider, puts the item on halfway, and ends at the yaw `characterAngle`.
  virtual void EquipAfterPurchase(const std::string& shortCode, float characterAngle);
  virtual void Unequip() = 0;
  virtual void SetTexture(const std::string& shortCode, int stage) = 0;

  const std::string ID;

 protected:
  static constexpr float kEquipDelay = 2;

  /// At the stage that the player has reached.
  void SetOwnedTexture(const std::string& shortCode);
  /// Of the rider that the provider has now.
  Tween Spin(float characterAngle);

  ISlotCharcterProvider& SlotCharacterProvider;
  Bag lifetime;
};

}  // namespace Pelmar::Core::inline CharacterSlots
