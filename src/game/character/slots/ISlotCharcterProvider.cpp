/*
 * Default answers drawn from `Character()`, which cover the case of no rider, so that slots
 * needn't check first.
 */
#include "game/character/slots/ISlotCharcterProvider.h"

#include "game/character/CharacterSetupScript.h"

namespace Pelmar::Core::inline CharacterSlots {

std::string ISlotCharcterProvider::CharacterShortCode() const {
  return Character() ? Character()->characterShortcode : "";
}

GameObject* ISlotCharcterProvider::GetPlayerMesh() const {
  // The spin depends on this node name, so a rider's model has to keep it.
  return Character() ? Character()->CharacterControllerGO->FindDeep("Animation Controller") : nullptr;
}

void ISlotCharcterProvider::WaveHand() {
  if (Character()) Character()->WaveHand();
}

}  // namespace Pelmar::Core::inline CharacterSlots
