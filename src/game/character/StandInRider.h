#pragma once

#include "game/character/slots/MetaCharacterSlot.h"

namespace Pelmar::Core {

/// Shows and dresses the rider below its object, for figures that aren't the player's own. Put it on the parent of a
/// rider that a template builds, or equip a character's code to have one made.
class StandInRider : public Component, public ISlotCharcterProvider {
 public:
  CharacterSetupScript* Character() const override { return character.Get(); }
  void SetCharacter(CharacterSetupScript* rider) override;
  GameObject& OriginObject() const override { return Object(); }
  void SwapCharacter(CharacterSetupScript& characterSetup, GameObject* characterToDelete, bool playSound) override;

  /// Short codes, put on every rider that it shows.
  std::vector<std::string> items;
  /// Under those, what the player wears.
  bool wearsPlayerItems = false;
  MetaCharacterSlot slots{*this};

 private:
  void Start() override;

  Ref<CharacterSetupScript> character;
};

}  // namespace Pelmar::Core
