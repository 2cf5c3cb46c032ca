/*
 * Times the smoke, the sound and the change of item when something is bought or equipped. The
 * returned streams are plain timers, separate from the work they stand for, so the durations above
 * must be kept in step with the effects.
 */
#include "game/shop/characters/CharactersPurchaseEffects.h"

#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar::Characters {
namespace {

constexpr float kPurchaseSeconds = 4.3f;
constexpr float kPurchaseSmokeDelay = 1;
constexpr float kEquipSeconds = 1;
constexpr float kEquipDelay = 0.8f;

}  // namespace

Stream<> CharactersPurchaseEffects::PurchaseAnimation(const std::string& shortCode) {
  ActiveCharacterManager::Instance()->EquipAfterPurchase(shortCode, CharacterAngle);
  AudioManager::Instance()->PlayFX("PurchaseSmokeSound");
  TriggerSmokeParticles(kPurchaseSmokeDelay);
  return Rx::Timer(kPurchaseSeconds).AsUnit();
}

Stream<> CharactersPurchaseEffects::EquipAnimation(const std::string& shortCode) {
  TriggerSmokeParticles(0);
  // The swap comes at 0.8 s, 0.2 s before the returned stream emits, so whoever waits for it finds
  // the item already on.
  Rx::Timer(kEquipDelay).Subscribe(UntilDestroyed(), [shortCode] {
    ActiveCharacterManager::Instance()->Equip(shortCode);
  });
  return Rx::Timer(kEquipSeconds).AsUnit();
}

void CharactersPurchaseEffects::TriggerSmokeParticles(float delay) {
  shopSmokeParticle->SetActive(false);
  Rx::Timer(delay).Subscribe(UntilDestroyed(), [this] { shopSmokeParticle->SetActive(true); });
}

}  // namespace Pelmar::Characters
