/*
 * Bounds a bent box by the shifts at its least and greatest distances from the pivot, as each
 * shift is proportional to a squared distance.
 */
#include "engine/render/Bend.h"

namespace Pelmar::Engine {

Bounds Bend::Apply(const Bounds& box) const {
  if (box.Empty()) return box;
  // Zero on an axis where the box spans the pivot.
  const Vec3 nearest = glm::clamp(pivot, box.min, box.max) - pivot;
  const Vec3 farthest = glm::max(glm::abs(box.min - pivot), glm::abs(box.max - pivot));
  Bounds shifts;
  for (float across : {nearest.x, farthest.x}) {
    for (float along : {nearest.z, farthest.z}) shifts.Include(Shift(across * across, along * along));
  }
  return {box.min + shifts.min, box.max + shifts.max};
}

}  // namespace Pelmar::Engine
