#include "game/character/CharacterPuppet.h"

#include "engine/physics/puppet/PuppetBalance.h"
#include "engine/physics/puppet/ThirdPersonControl.h"

namespace Pelmar {

bool CharacterPuppet::IsBalanced() const { return !puppet || puppet->CurrentState() == PuppetBalance::State::Puppet; }

void CharacterPuppet::Start() { puppet = Object().Parent()->GetInChildren<PuppetBalance>(Inactive::Include); }

void CharacterPuppet::FixedUpdate() {
  if (!IsBalanced()) userControl->state.move = Vec3(0);
  CharacterThirdPerson::FixedUpdate();
}

void CharacterPuppet::Rotate() {
  if (IsBalanced() && speedModifierGE > 0) CharacterThirdPerson::Rotate();
}

}  // namespace Pelmar
