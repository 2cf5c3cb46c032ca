#pragma once

#include "engine/core/World.h"

namespace Pelmar::Engine {

/// The current world's random numbers. Drawing code must not use them: it doesn't run in every frame.
class Random {
 public:
  static Rng& Source() { return World::Current().random; }
  static float Value() { return Source().Value(); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  /// `max` is excluded.
  static int Range(int min, int max) { return Source().Range(min, max); }
};

}  // namespace Pelmar::Engine
