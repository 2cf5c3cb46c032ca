#pragma once

#include "game/menu/map/LevelBadgeView.h"
#include "scenes/kit/Basics.h"

// A model's `Position` moves a badge: to keep one in a place of your own, put it in a Group and leave that at 0.
namespace Pelmar::Scenes {

/// 128 across, with stars that reach 45 above that.
Map::LevelBadgeView& BuildLevelBadge(Kit::Node parent, Kit::Spot spot = {});
/// Naturally 92 across, with the quantity below that.
Map::LevelRewardBadgeView& BuildRewardBadge(Kit::Node parent, Kit::Spot spot = {});

// Templates for the map, placed from the middle of its left edge.
Map::LevelBadgeView& LevelBadgeTemplate(GameObject& root);
Map::LockedLevelBadgeView& LockedBadgeTemplate(GameObject& root);

}  // namespace Pelmar::Scenes
