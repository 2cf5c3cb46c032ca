#pragma once

#include <vector>

#include "engine/core/Rect.h"

namespace Pelmar::Engine {

class Sprite;

/// Which part of a partly filled picture shows. The round ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// How a sprite is spread over a rectangle: up to nine cells, of which the outer ones keep their thickness.
class SpriteShape {
 public:
  struct Cell {
    Rect box;
    /// `min` belongs to the box's bottom left.
    Rect uv;
    bool isCenter = false;
  };

  /// `borderScale` multiplies the thickness of the sprite's border; 0 stretches the picture whole.
  SpriteShape(const Sprite& sprite, const Rect& box, float borderScale);

  std::span<const Cell> Cells() const { return {cells.data(), count}; }
  /// The sprite's opacity under `point`; 0 outside.
  float AlphaAt(Vec2 point) const;

  /// Convex polygons that make up `amount` (0 to 1) of `box`. They may reach beyond it.
  static std::vector<std::vector<Vec2>> FilledArea(const Rect& box, FillMethod method, float amount);

 private:
  const Sprite& picture;
  std::array<Cell, 9> cells;
  std::size_t count = 0;
};

}  // namespace Pelmar::Engine
