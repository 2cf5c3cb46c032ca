#pragma once

#include "bake/sound/SoundSource.h"
#include "bake/sound/Wave.h"

namespace Pelmar::Bake {

/// Plays a recipe: the sum of its layers, in a small room if it asks for one. Mono, and not yet levelled.
Wave Synthesize(const SoundSource& recipe);

}  // namespace Pelmar::Bake
