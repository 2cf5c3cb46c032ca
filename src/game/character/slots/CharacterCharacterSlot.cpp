/*
 * Exchanges the rider in two steps: `InternalEquip` creates the new one and hands it to the
 * provider at once, and a later step has the provider show it and disposes of the old one. Plain
 * equipping waits for the new rider to settle, while a purchase lets both overlap during a spin.
 * The provider may get yet another rider in between, so both paths compare theirs with the current
 * one before showing it.
 */
#include "game/character/slots/CharacterCharacterSlot.h"

#include "game/character/CharacterSetupScript.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core::inline CharacterSlots {
namespace {

/// The old rider is what the spin turns, so it stays, hidden, until that is over.
constexpr float kOldRiderLingers = 3;

}  // namespace

CharacterCharacterSlot::CharacterCharacterSlot(ISlotCharcterProvider& provider)
    : AbstractCharacterSlot(provider, Constants::CharacterSlot) {}

CharacterCharacterSlot::OldNewCharactersPair CharacterCharacterSlot::InternalEquip(const std::string& shortCode,
                                                                                   bool deactiveOld) {
  // The old rider has to be read before `SetCharacter` below replaces it.
  const OldNewCharactersPair pair{
      SlotCharacterProvider.Character(),
      Hub().CharactersDescriptors().at(0).CreateInstance(shortCode, SlotCharacterProvider.OriginObject())};
  if (pair.Old && deactiveOld) pair.Old->CharacterControllerGO->SetActive(false);
  SlotCharacterProvider.SetCharacter(pair.New.Get());
  return pair;
}

void CharacterCharacterSlot::Equip(const std::string& shortCode) {
  // `InternalEquip` runs in the capture, and so immediately; only the body waits.
  AfterRiderHasSettled().Subscribe(lifetime, [this, shortCode, pair = InternalEquip(shortCode, true)] {
    GameObject* old = pair.Old ? &pair.Old->Object() : nullptr;
    if (!pair.New || pair.New != SlotCharacterProvider.Character()) {  // replaced or reset meanwhile
      // An exchange that was overtaken still removes its old rider, since the swap that would have
      // done so is skipped.
      if (old) Destroy(*old);
      return;
    }
    SlotCharacterProvider.SwapCharacter(*pair.New, old, true);
    SetOwnedTexture(shortCode);
  });
}

void CharacterCharacterSlot::EquipAfterPurchase(const std::string& shortCode, float characterAngle) {
  const Ref<GameObject> spun = SlotCharacterProvider.GetPlayerMesh();
  // Has to come before `InternalEquip`: it turns the provider's current mesh, which is the old
  // rider's only until then.
  const Tween spin = Spin(characterAngle);
  const OldNewCharactersPair pair = InternalEquip(shortCode, false);
  SwapDuringSpin(pair).Start(lifetime);
  spin.OnUpdate([spun, pair] {
        // Copies the old rider's turn, so that both face the same way when they change places.
        if (pair.New) pair.New->Object().SetRotation(spun->Rotation());
      })
      .OnComplete([this] {
        AudioManager::Instance()->PlayFX(SlotCharacterProvider.CharacterShortCode(), false);
        SlotCharacterProvider.WaveHand();
      });
}

Routine CharacterCharacterSlot::SwapDuringSpin(OldNewCharactersPair pair) {
  co_await Seconds(kEquipDelay);
  if (pair.Old) pair.Old->CharacterControllerGO->SetActive(false);
  if (pair.New && pair.New == SlotCharacterProvider.Character()) {
    // Nothing is passed for deletion, because the spin still turns the old rider. Hidden after 2
    // seconds, it is destroyed after 2 + 3 = 5, when the spin of 4.3 seconds is over.
    SlotCharacterProvider.SwapCharacter(*pair.New, nullptr, true);
  }
  co_await Seconds(kOldRiderLingers);
  if (pair.Old) Destroy(pair.Old->Object());
}

void CharacterCharacterSlot::SetTexture(const std::string& shortCode, int stage) {
  CharacterSetupScript* rider = SlotCharacterProvider.Character();
  if (rider && rider->characterShortcode == shortCode) {
    rider->SetTexture(Hub().GetCharacterStageTexture(shortCode, stage));
  }
}

}  // namespace Pelmar::Core::inline CharacterSlots
