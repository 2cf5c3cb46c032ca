#pragma once

#include "game/menu/details/LevelDetailsBadge.h"
#include "game/menu/details/LevelObjectivesController.h"
#include "scenes/kit/Basics.h"

namespace Pelmar::Scenes {

/// Stars and a text in a pale well; naturally 560 x 116.
LevelDetails::LevelObjectivesStarView& BuildObjectiveRow(Kit::Node parent, Kit::Spot spot);
/// Three rows that share the spot's height, which should be at least 300. Hidden until it is displayed.
LevelObjectives::LevelObjectivesController& BuildObjectives(Kit::Node parent, Kit::Spot spot);
/// Naturally 170 across, with stars that reach 40% of that above it.
LevelDetails::LevelDetailsBadge& BuildDetailsBadge(Kit::Node parent, Kit::Spot spot);

}  // namespace Pelmar::Scenes
