#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// The practice slope. It stands alone, before the loading screen and without the backend.
void BuildTutorialScene(GameObject& scene);

}  // namespace Pelmar::Scenes
