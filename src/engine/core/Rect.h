#pragma once

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at a fraction of the way from `min` to `max`, and back.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }

  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace Pelmar::Engine
