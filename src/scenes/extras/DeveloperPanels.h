#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class GameEngine;

namespace Scenes {

/// The readouts, and behind a wrench the tuning of the ride and of the crash camera.
void BuildDeveloperPanels(GameObject& root, const GameEngine& engine);

}  // namespace Scenes
}  // namespace Pelmar
