/*
 * Turns the knob's sideways deflection into a move direction and a point to look at, frame by
 * frame.
 */
#include "game/character/UserControllerThirdPersonModified.h"

#include "game/character/ActiveCharacterManager.h"

namespace Pelmar::Core {

void UserControllerThirdPersonModified::Update() {
  constexpr float kLookDistance = 100;
  const Ref<ActiveCharacterManager> manager = ActiveCharacterManager::Instance();
  if (!manager || manager->IsPaused() || manager->PlayerDeathEase) return;
  // Normalizing keeps the side and drops the strength: deflections of 0.2 and 0.9 give the same
  // move.
  state.move = Math::Normalized(Object().Right() * manager->JoystickPos().x);
  state.lookPos = Object().Forward() * kLookDistance;
}

}  // namespace Pelmar::Core
