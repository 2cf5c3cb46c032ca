#pragma once

#include "engine/render/WorldBendController.h"
#include "engine/ui/gestures/Joystick.h"
#include "game/framework/Holders.h"

/// How the game finds the engine's components in a run. Put each on that component's object.
namespace Pelmar {

using GestureJoystickInstance = BehaviourInstance<Joystick>;
using WorldBendControllerInstance = BehaviourInstance<WorldBendController>;

}  // namespace Pelmar
