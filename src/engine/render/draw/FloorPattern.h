#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Image.h"

namespace Pelmar::Engine {

/// A tile that repeats. Red is how much sun the ground's drifts and ripples take away; green is the shine on ice.
Image MakeFloorPattern();

/// The ground's part of the pattern alone, one byte a texel, `times` as large each way and smoothed between its
/// texels as the GPU filters them. Drawn without filtering it looks the same, and without a GPU filtering is the
/// dearest part of the ground's pixels.
std::vector<std::uint8_t> MagnifiedGroundShade(const Image& pattern, int times);

}  // namespace Pelmar::Engine
