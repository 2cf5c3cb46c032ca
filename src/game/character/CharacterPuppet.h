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
  void Move(Vec3 deltaPosition, Quat deltaRotation) override;

  /// Found beside it when it starts.
  Ref<PuppetBalance> puppet;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void Rotate() override;
  void Jump() override;
};

}  // namespace Pelmar
