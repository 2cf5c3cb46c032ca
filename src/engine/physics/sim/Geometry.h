// Exact distances and sweeps between shapes. Normals point from the second shape towards the first.
#pragma once

#include <optional>

#include "engine/physics/sim/Shape.h"

namespace Pelmar::Engine::Sim {

struct Placed {
  const Shape& shape;
  const btTransform& pose;
};

struct Gap {
  btVector3 normal;
  btVector3 pointOnFirst;
  float distance;  ///< Negative when the shapes overlap.
};

struct SweepHit {
  float fraction;  ///< Of the motion; 0 when the shapes touch from the start.
  Gap gap;         ///< Between the shapes where they start, along the normal at which they meet.
};

/// Whether a rounded edge that can be stood on counts as the face beside it. Ground is laid from many boxes, and
/// a fast body would be thrown up by every seam.
enum class Edges { Exact, Level };

/// Appends the nearest points of the shapes that are less than `within` apart.
void FindGaps(Placed first, Placed second, float within, Edges edges, std::vector<Gap>& gaps);

/// What a sweep does about pieces that touch before it begins.
enum class AtStart { Hit, Ignore };

/// Where `first`, moving by `motion` without turning, meets `second`.
std::optional<SweepHit> Sweep(Placed first, const btVector3& motion, Placed second, Edges edges, AtStart atStart);

}  // namespace Pelmar::Engine::Sim
