#pragma once

#include <filesystem>

#include "game/character/slots/ISlotCharcterProvider.h"
#include "game/character/slots/MetaCharacterSlot.h"
#include "game/framework/Game.h"

namespace Pelmar::Engine {
class Camera;
}

namespace Pelmar::EndScreen {

/// The player's rider, dressed and posed on a stage of its own.
class EndScreenCharacterPreview : public Component, public ISlotCharcterProvider {
 public:
  struct Equipment {
    bool Gear = true, Backpack = true, Glasses = true, Headwear = true;
  };
  enum class Animation : std::uint8_t { Success, Fail, Idle };

  /// Also straightens the world, and leaves it so.
  void Display(Equipment equipment, Animation animation);
  /// Only turns the camera off.
  void Hide();
  /// These two do nothing without a rider.
  void Equip();
  void Unequip();
  /// Films the share camera from now on, and gives a GIF in the cache, which the caller deletes.
  Stream<std::filesystem::path> Record(float duration);

  CharacterSetupScript* Character() const override { return character.Get(); }
  void SetCharacter(CharacterSetupScript* rider) override;
  GameObject& OriginObject() const override { return *characterPlacementSpot; }
  void SwapCharacter(CharacterSetupScript& characterSetup, GameObject* characterToDelete, bool playSound) override;

  /// Either may be absent.
  Ref<Camera> characterCamera, shareCamera;
  Ref<GameObject> characterPlacementSpot;

 protected:
  void Awake() override { Hide(); }

 private:
  void EquipAssigned(const std::string& slot);

  Ref<CharacterSetupScript> character;
  MetaCharacterSlot metaCharacterSlot{*this};
};

}  // namespace Pelmar::EndScreen
