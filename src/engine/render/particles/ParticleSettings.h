#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace Pelmar::Engine {

/// What a particle system sends out. Times are seconds of game time, angles degrees.
struct ParticleSettings {
  /// Each particle draws its own value.
  struct Range {
    Range(float value) : least(value), most(value) {}
    Range(float from, float to) : least(from), most(to) {}

    float least;
    float most;
  };
  enum class Facing {
    Camera,
    /// Lying on the ground.
    Up,
    /// The picture's top leads.
    Velocity,
  };

  /// Starts whenever its object becomes active.
  bool playOnAwake = true;
  bool loop = true;
  float duration = 1;
  /// Starts as if it had been playing for a lifetime: for falling snow.
  bool prewarm = false;
  /// Particles a second, a unit travelled, and at the start of each round.
  float rate = 0;
  float ratePerDistance = 0;
  int burst = 0;
  int maxParticles = 300;

  /// They start in a box of this size, in the object's space, and fly within `spread` of `direction`: 180 is any way.
  Vec3 box{0};
  Vec3 direction{0, 1, 0};
  float spread = 25;
  Range speed = 1;
  /// The share of the object's own velocity that they start with.
  float inheritVelocity = 0;
  /// Off: they move with the object.
  bool worldSpace = true;
  Range lifetime = 1;
  /// 1 falls like a stone.
  float gravity = 0;
  /// How quickly they slow down, per second.
  float drag = 0;

  Range size = 0.3f;
  /// Times `size`, reached at the end of life.
  float endSize = 1;
  Range rotation{0, 360};
  Range spin = 0;
  Facing facing = Facing::Camera;
  /// Height over width.
  float stretch = 1;

  Color startColor{1, 1, 1, 1};
  /// If there are any, each particle takes one, times `startColor`.
  std::vector<Color> colors;
  /// Multiplies the colour all life long, beside the fades.
  Color colorOverLifetime{1, 1, 1, 1};
  /// Shares of the lifetime.
  float fadeIn = 0;
  float fadeOut = 0.4f;
  /// Without one they are soft dots.
  std::shared_ptr<Texture> texture;
  Blending blending = Blending::Alpha;
};

}  // namespace Pelmar::Engine
