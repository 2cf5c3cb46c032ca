#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "bake/models/Settings.h"

namespace Pelmar::Bake {

/// A triangle of a shape: cross(b - a, c - a) points outwards.
struct Face {
  std::array<glm::vec3, 3> points;
  /// The middle of the quad that it is half of.
  glm::vec3 middle{0};
  int row = 0;
  int column = 0;
};

/// The exact surface of a `ball`.
struct Superellipsoid {
  explicit Superellipsoid(const Settings& settings);

  /// Below 1 inside, above 1 outside.
  float Level(glm::vec3 point) const;

  glm::vec3 radius;
  /// Of the outline from the side (x) and from above (y): 1 is an ellipse, near 0 a rectangle.
  glm::vec2 round;
  /// The width at the top, as a share of that at the bottom.
  float taper;
};

/// The triangles of a shape statement in its own space, or nothing when the word names no shape. `detail` scales the
/// numbers of sides and rings.
std::optional<std::vector<Face>> MakeShape(const Settings& settings, float detail);

}  // namespace Pelmar::Bake
