#pragma once

#include "game/menu/leaderboards/LeaderboardsController.h"
#include "scenes/kit/Basics.h"

namespace Pelmar::Scenes {

/// Both lists in one spot of a light panel, at least 520 x 300. Hidden until one is displayed.
Leaderboars::LeaderboardsController& BuildLeaderboards(Kit::Node parent, Kit::Spot spot);

}  // namespace Pelmar::Scenes
