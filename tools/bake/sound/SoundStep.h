#pragma once

#include "bake/core/Step.h"
#include "bake/sound/Score.h"
#include "bake/sound/Wave.h"

namespace Pelmar::Bake {

/// content/sounds and content/music -> Ogg files and their catalogue.
Step SoundStep();

/// Plays a score through FluidSynth: stereo, with its reverb tail, and not yet levelled.
Wave Perform(const Score& score);

}  // namespace Pelmar::Bake
