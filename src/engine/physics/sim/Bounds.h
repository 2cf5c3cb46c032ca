// An axis-aligned box, for ruling out pairs cheaply.
#pragma once

#include <LinearMath/btAabbUtil2.h>

namespace Pelmar::Engine::Sim {

// Starts inside out, so the first Include simply takes over the other box, and an empty box
// overlaps no ordinary one.
struct Bounds {
  btVector3 min{BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT};
  btVector3 max{-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT};

  /// Tests z first: the track is long and narrow.
  bool Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping.
    return min.z() <= other.max.z() && max.z() >= other.min.z() && min.x() <= other.max.x() &&
           max.x() >= other.min.x() && min.y() <= other.max.y() && max.y() >= other.min.y();
  }

  void Include(const Bounds& other) {
    min.setMin(other.min);
    max.setMax(other.max);
  }

  Bounds Grown(float by) const { return {min - btVector3(by, by, by), max + btVector3(by, by, by)}; }

  // Covers the start, the end and everything between on a straight path without turning.
  Bounds Swept(const btVector3& motion) const {
    Bounds result = *this;
    result.Include({min + motion, max + motion});
    return result;
  }

  // Encloses the turned box, so it can grow: a unit cube turned by 45 degrees about y becomes
  // about 1.41 wide.
  Bounds At(const btTransform& pose) const {
    Bounds result;
    btTransformAabb(min, max, 0, pose, result.min, result.max);
    return result;
  }
};

}  // namespace Pelmar::Engine::Sim
