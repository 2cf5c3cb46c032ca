#pragma once

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// Distances from the four sides of a rectangle, in interface units.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }

  bool operator==(const Insets&) const = default;
};

}  // namespace Pelmar::Engine
