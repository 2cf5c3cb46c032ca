/*
 * Evaluates keyed curves and Bézier paths, both with the same cubic formula. A path measures
 * itself once when built, and Point uses that table to turn a fraction of the length into a
 * position on an arc.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace Pelmar::Engine {
namespace {

constexpr int kSamplesPerArc = 24;

template <class T>
T Bezier(T start, T startHandle, T endHandle, T end, float t) {
  const float u = 1 - t;
  return start * (u * u * u) + startHandle * (3 * u * u * t) + endHandle * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  // Equal times would divide by zero.
  const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
  return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than `time`; of two keys at one time, the second therefore counts.
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  const float span = next->time - last.time;
  // Handles a third of the span away make the curve leave and arrive at the given slopes. From 0
  // to 4 in 2 seconds at slope 2 they are 4/3 and 8/3, and halfway gives 2.
  return Bezier(last.value, last.value + last.outSlope * span / 3, next->value - next->inSlope * span / 3, next->value,
                (time - last.time) / span);
}

BezierPath::BezierPath(std::vector<Vec3> controlPoints) : points(std::move(controlPoints)), distances{0} {
  if (points.size() < 4 || points.size() % 3 != 1) throw std::invalid_argument("a path needs 3n + 1 points");
  Vec3 before = points.front();
  // Seven points make two arcs, so 48 samples and 49 distances with the leading 0.
  for (std::size_t sample = 1; sample <= points.size() / 3 * kSamplesPerArc; ++sample) {
    const Vec3 point = AtArc(static_cast<float>(sample) / kSamplesPerArc);
    distances.push_back(distances.back() + glm::distance(std::exchange(before, point), point));
  }
}

Vec3 BezierPath::Point(float t) const {
  const float distance = Math::Clamp01(t) * distances.back();
  // The bounds keep both `next - 1` and `next` inside the table.
  const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
  const auto sample = static_cast<float>(next - distances.begin() - 1);
  return AtArc((sample + Math::InverseLerp(*(next - 1), *next, distance)) / kSamplesPerArc);
}

Vec3 BezierPath::Direction(float t) const {
  constexpr float kStep = 0.002f;
  // At the ends Point clamps, which leaves a one-sided difference.
  return Math::Normalized(Point(t + kStep) - Point(t - kStep));
}

Vec3 BezierPath::AtArc(float arc) const {
  // The very end, arc 2 of 2, belongs to the last arc at t = 1.
  const std::size_t index = std::min(static_cast<std::size_t>(arc), points.size() / 3 - 1);
  const Vec3* four = &points[index * 3];
  return Bezier(four[0], four[1], four[2], four[3], arc - static_cast<float>(index));
}

}  // namespace Pelmar::Engine
