#pragma once

#include "engine/physics/puppet/ThirdPersonControl.h"
#include "game/framework/Game.h"

namespace Pelmar::Core {

/// Asks for the side that the character manager steers to. How hard is the character's `turnSpeedModifier`.
class UserControllerThirdPersonModified : public ThirdPersonControl {
 private:
  void Update() override;
};

}  // namespace Pelmar::Core
