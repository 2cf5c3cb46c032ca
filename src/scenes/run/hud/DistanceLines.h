#pragma once

#include "game/run/hud/DistanceProjector.h"

namespace Pelmar::Scenes {

Material LineMaterial(Color tint);
/// Golden, with its text high in the air, to be seen from afar.
DistanceProjector& BuildStarLine(GameObject& root);
/// The rider lands on this one, so its text lies in the snow just ahead.
DistanceProjector& BuildSkipLine(GameObject& root);

}  // namespace Pelmar::Scenes
