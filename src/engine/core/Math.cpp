/*
 * Implements interpolation, angle and rotation helpers on floats and glm types, taking and giving
 * angles in degrees. Most of the care goes into degenerate input: Normalized gives zero for a
 * vector too short to have a direction, and the rotation builders test for that zero and fall back
 * to no rotation or to some perpendicular axis.
 */
#include "engine/core/Math.h"

namespace Pelmar::Engine::Math {
namespace {

constexpr float kTiny = 1e-6f;

// Solves a critically damped spring exactly over the step, so splitting a step in two changes
// nothing but rounding. From 0 to 1 at rest, with smoothTime 1 and deltaTime 0.5, decay is 0.368,
// offset and drift are both -1, and the result is 0.264.
template <class T>
T Spring(T from, T to, T& velocity, float smoothTime, float deltaTime) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const T offset = from - to;
  const T drift = (velocity + offset * stiffness) * deltaTime;
  velocity = (velocity - drift * stiffness) * decay;
  return to + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // The cross product of near-parallel vectors is almost zero, so a steep direction is crossed
  // with kForward instead. Expects a unit vector.
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  // Rounding down makes negatives wrap upwards: -90 in 360 gives 270. The clamp catches rounding
  // errors, so `length` itself can come out.
  return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 repeats to 20; the other way, 340 becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
  return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 from, Vec3 to) {
  // Unlike acos, this needs no unit vectors and stays accurate near 0 and 180 degrees.
  return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
  // The rightmost turn applies first: roll, then pitch, then yaw. EulerAngles relies on this
  // order.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
  // Looking straight up or down, yaw and roll are the same turn.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
  // Without the cutoff, a rounding error just below 0 would come out as nearly 360.
  const auto wrap = [](float angle) { return std::abs(angle) < kTiny ? 0 : Repeat(angle * kRadToDeg, 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to `forward`, so any sideways axis will do.
  if (x == Vec3(0)) x = AnyPerpendicular(z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = glm::cross(Normalized(from), Normalized(to));
  if (glm::length(axis) > kTiny) return AngleAxis(Angle(from, to), axis);
  // The cross product vanishes for equal and for opposite directions, and the dot product tells
  // them apart. Opposite ones need a half turn about any perpendicular.
  return glm::dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(Normalized(from))) : kNoRotation;
}

// A quaternion and its negative are the same rotation, hence abs. The min keeps rounding from
// taking acos out of its domain.
float Angle(Quat from, Quat to) { return 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * kRadToDeg; }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling each rotated axis gives the matrix that scales first, then rotates, then moves.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Pelmar::Engine::Math
