/*
 * Adopts a rider already built among its children, or is handed one by its slots, and dresses each
 * one that it shows.
 */
#include "game/character/StandInRider.h"

#include "game/character/CharacterSetupScript.h"

namespace Pelmar::Core {

void StandInRider::Start() {
  auto* built = Object().GetInChildren<CharacterSetupScript>();
  // A rider that was set before the start is kept.
  if (built && !character) SwapCharacter(*built, nullptr, false);
}

void StandInRider::SetCharacter(CharacterSetupScript* rider) { character = rider; }

void StandInRider::SwapCharacter(CharacterSetupScript& characterSetup, GameObject* characterToDelete, bool) {
  character = characterSetup;
  if (characterToDelete) Destroy(*characterToDelete);
  character->Setup();
  // The player's items go on first, so that the object's own `items` have the last word.
  if (wearsPlayerItems) slots.EquipPlayerItems();
  for (const std::string& item : items) slots.Equip(item);
}

}  // namespace Pelmar::Core
