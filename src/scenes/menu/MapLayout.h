#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// The map tab.
void BuildMap(GameObject& root);

}  // namespace Pelmar::Scenes
