#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// Random numbers that are the same for a seed on every machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  /// 0 up to, but not including, 1.
  float Value();
  float Range(float min, float max);
  /// `max` is excluded; `min` when the range is empty.
  int Range(int min, int max);
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t state;
};

}  // namespace Pelmar::Engine
