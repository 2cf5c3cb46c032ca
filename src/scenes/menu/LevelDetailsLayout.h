#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// The popup that a level's badge opens.
void BuildLevelDetails(GameObject& root);

}  // namespace Pelmar::Scenes
