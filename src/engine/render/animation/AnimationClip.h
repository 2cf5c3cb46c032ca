#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// Keys of one local property of one object, which is found by name at or below the animator.
struct AnimationTrack {
  enum class Property { Position, Rotation, Scale, BlendShape };
  struct Key {
    float time = 0;
    /// x, y, z; a quaternion's x, y, z, w; or a blend shape's weight (0 to 100) in x.
    Vec4 value{0};
  };

  /// Holds the first and last keys beyond the ends.
  Vec4 Sample(float time) const;

  /// Empty for the animator's own object.
  std::string target;
  Property property = Property::Position;
  int blendShape = 0;
  bool stepped = false;
  /// In order of time; never empty.
  std::vector<Key> keys;
};

/// A piece of animation, from a model or written in code. Times are in seconds.
struct AnimationClip {
  struct VectorKey {
    float time = 0;
    Vec3 value{0};
  };

  AnimationClip& Add(AnimationTrack track);
  AnimationClip& Move(std::string target, const std::vector<VectorKey>& positions);
  /// Euler angles in degrees; neighbouring keys are joined the short way round.
  AnimationClip& Turn(std::string target, const std::vector<VectorKey>& angles);
  AnimationClip& Scale(std::string target, const std::vector<VectorKey>& scales);

  std::string name;
  /// The time of the last key.
  float length = 0;
  std::vector<AnimationTrack> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace Pelmar::Engine
