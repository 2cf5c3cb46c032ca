#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class GameEngine;

namespace Scenes {

/// The scene "Run", in the light of the loaded level's mountain.
void BuildRunScene(GameObject& scene);
/// What it takes to ride, without any display: engine, camera, light, backdrop, joystick and sounds.
GameEngine& BuildSlope(GameObject& scene);

}  // namespace Scenes
}  // namespace Pelmar
