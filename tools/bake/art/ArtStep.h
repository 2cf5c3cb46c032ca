#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// `art/NAME.svg` becomes `builtin/art/NAME.png`, described in `builtin/art/sprites.json`; the pictures in
/// `art/backdrops/MOUNTAIN` go into that mountain's common bundle.
Step ArtStep();

}  // namespace Pelmar::Bake
