#pragma once

#include "game/run/segments/SegmentTemplate.h"

namespace Pelmar::Scenes {

inline constexpr char kAmmoName[] = "BossProjectileAmmo";

/// One of `kPickupNames`, or `kAmmoName`. Throws std::invalid_argument for any other name.
/// Ammunition lies in the boss's segments themselves: among a level's pickups it would fill every spot.
CollectableTemplatePtr PickupTemplate(const std::string& name);

}  // namespace Pelmar::Scenes
