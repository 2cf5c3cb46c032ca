#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class CharacterSetupScript;

namespace Core::inline CharacterSlots {

/// Holds a rider for equipment slots to dress.
class ISlotCharcterProvider {
 public:
  /// Null without one.
  virtual CharacterSetupScript* Character() const = 0;
  virtual void SetCharacter(CharacterSetupScript* character) = 0;
  /// The parent of a new rider.
  virtual GameObject& OriginObject() const = 0;
  /// Makes `characterSetup` the current rider and shows it. `characterToDelete` may be null.
  virtual void SwapCharacter(CharacterSetupScript& characterSetup, GameObject* characterToDelete, bool playSound) = 0;

  /// Empty without a rider.
  virtual std::string CharacterShortCode() const;
  /// What a purchase spins. Null without a rider.
  virtual GameObject* GetPlayerMesh() const;
  virtual void WaveHand();

 protected:
  ~ISlotCharcterProvider() = default;
};

}  // namespace Core::inline CharacterSlots
}  // namespace Pelmar
