#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// Light, fog and sky. Each light is given as the colour that white takes in it. The defaults are a sunny winter day.
struct Atmosphere {
  /// Which way the sun lies; of any length.
  Vec3 towardsSun{-0.55f, 0.75f, -0.38f};
  Color sunlight{1.035f, 1.025f, 1.005f, 1};
  /// In the shade, facing up and facing down.
  Color skyFill{0.60f, 0.72f, 0.93f, 1};
  Color groundFill{0.62f, 0.64f, 0.78f, 1};

  Color fogColor{0.80f, 0.91f, 1, 1};
  /// Distances from the camera: clear, and all fog.
  float fogStart = 45;
  float fogEnd = 150;

  /// A camera that clears to the sky shows this at its top, fading to the fog's colour at `horizon`.
  Color skyColor{0.25f, 0.66f, 0.98f, 1};
  /// A share of the picture's height, from the bottom.
  float horizon = 0.68f;
};

}  // namespace Pelmar::Engine
