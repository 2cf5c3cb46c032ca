#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// What riders and items need beside their models: stage textures, shop portraits and the catalogues that list them.
Step WardrobeStep();

}  // namespace Pelmar::Bake
