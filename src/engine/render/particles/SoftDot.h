#pragma once

#include "engine/render/Texture.h"

namespace Pelmar::Engine {

/// A white disc with a soft edge: the look of particles and trails that have no picture.
const TexturePtr& SoftDot();

}  // namespace Pelmar::Engine
