/*
 * Lets the base class move, turn and jump only while the ragdoll is balanced.
 */
#include "game/character/CharacterPuppet.h"

#include "engine/physics/puppet/PuppetBalance.h"
#include "engine/physics/puppet/ThirdPersonControl.h"

namespace Pelmar {

// A character without a puppet counts as balanced, so it can still be controlled.
bool CharacterPuppet::IsBalanced() const { return !puppet || puppet->CurrentState() == PuppetBalance::State::Puppet; }

void CharacterPuppet::Start() { puppet = Object().Parent()->GetInChildren<PuppetBalance>(Inactive::Include); }

void CharacterPuppet::Move(Vec3 deltaPosition, Quat deltaRotation) {
  if (IsBalanced()) CharacterThirdPerson::Move(deltaPosition, deltaRotation);
}

void CharacterPuppet::FixedUpdate() {
  // The base step still runs, so the wish to move is cleared first.
  if (!IsBalanced()) userControl->state.move = Vec3(0);
  CharacterThirdPerson::FixedUpdate();
}

void CharacterPuppet::Rotate() {
  if (IsBalanced() && speedModifierGE > 0) CharacterThirdPerson::Rotate();
}

void CharacterPuppet::Jump() {
  if (IsBalanced()) CharacterThirdPerson::Jump();
}

}  // namespace Pelmar
