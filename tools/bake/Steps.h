#pragma once

#include <span>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// Everything that the baker makes.
std::span<const Step> AllSteps();

}  // namespace Pelmar::Bake
