#pragma once

#include "engine/assets/Image.h"

namespace Pelmar::Engine {

/// A tile that repeats. Red is how much sun the ground's drifts and ripples take away; green is the shine on ice.
Image MakeFloorPattern();

}  // namespace Pelmar::Engine
