/*
 * Supplies what the slots share: the settling time of a new rider, the spin after a purchase, and
 * the lookup of the stage at which an owned item is painted.
 */
#include "game/character/slots/AbstractCharacterSlot.h"

#include "engine/rx/Rx.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core::inline CharacterSlots {
namespace {

constexpr float kSpinSeconds = 4.3f;
constexpr float kSpinDegrees = 2880;

}  // namespace

Stream<> AfterRiderHasSettled() { return Rx::Every(Phase::Physics).Skip(1).First(); }

void AbstractCharacterSlot::EquipAfterPurchase(const std::string& shortCode, float characterAngle) {
  // The code is captured by value, because the call comes two seconds later, when the caller's
  // string may be gone.
  Tween::DelayedCall(lifetime, kEquipDelay, [this, shortCode] { Equip(shortCode); });
  Spin(characterAngle);
}

void AbstractCharacterSlot::SetOwnedTexture(const std::string& shortCode) {
  SetTexture(shortCode, Player().GetItemData(shortCode).Stage);
}

Tween AbstractCharacterSlot::Spin(float characterAngle) {
  GameObject* spun = SlotCharacterProvider.GetPlayerMesh();
  if (!spun) return {};
  const auto turn = [spun](float yaw) { spun->SetEulerAngles({0, yaw, 0}); };
  // The target includes eight full turns: for a `characterAngle` of 180 the yaw runs to 3060,
  // which faces the same way as 180.
  return Tween::Value(lifetime, spun->EulerAngles().y, characterAngle + kSpinDegrees, kSpinSeconds, turn)
      .OwnedBy(spun->UntilDestroyed())
      .SetEase(Ease::InOutCirc)
      .OnComplete([this, characterAngle] {
        // Asks for the mesh again, since the provider may have another rider by now.
        if (GameObject* mesh = SlotCharacterProvider.GetPlayerMesh()) mesh->SetEulerAngles({0, characterAngle, 0});
      });
}

}  // namespace Pelmar::Core::inline CharacterSlots
