#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// The characters screen with its popups and its two 3D stages, hidden. `root` must not be under a canvas.
void BuildCharacters(GameObject& root);

}  // namespace Pelmar::Scenes
