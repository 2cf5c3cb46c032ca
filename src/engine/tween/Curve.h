#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// An authored function of time: smooth between its keys, level beyond them.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
    /// Value a second, arriving and leaving.
    float inSlope = 0;
    float outSlope = 0;
  };

  static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
  /// 0 without keys.
  float Evaluate(float time) const;

  /// In order of time.
  std::vector<Key> keys;
};

/// A chain of cubic Bézier arcs, walked at an even speed.
class BezierPath {
 public:
  /// A start, then for each arc two handles and its end. Throws std::invalid_argument for any other number.
  explicit BezierPath(std::vector<Vec3> controlPoints);

  /// `t` is the fraction of the length.
  Vec3 Point(float t) const;
  Vec3 Direction(float t) const;

 private:
  Vec3 AtArc(float arc) const;

  std::vector<Vec3> points;
  /// From the start to each of some evenly spaced samples.
  std::vector<float> distances;
};

}  // namespace Pelmar::Engine
