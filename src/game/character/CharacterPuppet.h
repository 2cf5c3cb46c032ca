#pragma once

#include "game/character/CharacterThirdPerson.h"

namespace Pelmar {

namespace Engine {
class PuppetBalance;
}

/// A character that carries a ragdoll, and only steers while that is balanced and moving.
class CharacterPuppet : public CharacterThirdPerson {
 public:
  bool IsBalanced() const;

  /// Found beside it when it starts.
  Ref<PuppetBalance> puppet;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Rotate() override;
};

}  // namespace Pelmar
