/*
 * Builds tracks from keys written in code and samples them at a given time. Move, Turn and Scale
 * convert their keys with TrackOf, then pass the track to Add, which returns the clip so that
 * calls can be chained.
 */
#include "engine/render/animation/AnimationClip.h"

#include <algorithm>

namespace Pelmar::Engine {
namespace {

AnimationTrack TrackOf(std::string target, AnimationTrack::Property property,
                       const std::vector<AnimationClip::VectorKey>& keys) {
  AnimationTrack track{.target = std::move(target), .property = property};
  for (const auto& [time, value] : keys) {
    if (property == AnimationTrack::Property::Rotation) {
      const Quat rotation = Math::Euler(value);
      track.keys.push_back({time, {rotation.x, rotation.y, rotation.z, rotation.w}});
    } else {
      track.keys.push_back({time, Vec4(value, 0)});
    }
  }
  return track;
}

}  // namespace

Vec4 AnimationTrack::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == keys.end() || stepped) return previous.value;

  // The next key is strictly later than the time asked for, so the divisor is above zero even
  // where keys share a time. With keys at 1 and 3, a time of 1.5 gives 0.25.
  const float share = (time - previous.time) / (next->time - previous.time);
  if (property != Property::Rotation) return glm::mix(previous.value, next->value, share);
  // A quaternion and its negative are the same rotation; a negative dot product means that the
  // negated one is nearer.
  const Vec4 nearer = glm::dot(previous.value, next->value) < 0 ? -next->value : next->value;
  return glm::normalize(glm::mix(previous.value, nearer, share));
}

AnimationClip& AnimationClip::Add(AnimationTrack track) {
  // Sample reads a key without checking, so a track with none is left out.
  if (track.keys.empty()) return *this;
  length = std::max(length, track.keys.back().time);
  tracks.push_back(std::move(track));
  return *this;
}

AnimationClip& AnimationClip::Move(std::string target, const std::vector<VectorKey>& positions) {
  return Add(TrackOf(std::move(target), AnimationTrack::Property::Position, positions));
}

AnimationClip& AnimationClip::Turn(std::string target, const std::vector<VectorKey>& angles) {
  return Add(TrackOf(std::move(target), AnimationTrack::Property::Rotation, angles));
}

AnimationClip& AnimationClip::Scale(std::string target, const std::vector<VectorKey>& scales) {
  return Add(TrackOf(std::move(target), AnimationTrack::Property::Scale, scales));
}

}  // namespace Pelmar::Engine
