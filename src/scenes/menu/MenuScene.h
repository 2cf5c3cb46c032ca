#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// The home screen and everything behind its tabs.
void BuildMenuScene(GameObject& scene);

}  // namespace Pelmar::Scenes
