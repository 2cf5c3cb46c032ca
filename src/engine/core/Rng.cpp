/*
 * Adds a fixed odd step to a 64-bit state and mixes the bits; the other draws build on that, so
 * the order of calls decides every result.
 */
#include "engine/core/Rng.h"

namespace Pelmar::Engine {

std::uint64_t Rng::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, not 1.
float Rng::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits keeps a range wider than an int from overflowing. Range(3, 7) has a
  // count of 4 and gives 3 to 6.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 Rng::InsideUnitSphere() {
  while (true) {
    // Points in the cube's corners are drawn again, so the number of draws varies.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace Pelmar::Engine
