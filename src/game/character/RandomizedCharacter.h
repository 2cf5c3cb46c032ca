#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Core {

/// Puts a random spectator where its object is, within a second of its start.
class RandomizedCharacter : public Component {
 public:
  bool removeGear = false;

 private:
  void Awake() override;
  void Start() override { StartRoutine(Appear()); }
  Routine Appear();
};

}  // namespace Pelmar::Core
