#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/particles/ParticleSettings.h"

namespace Pelmar::Engine {

class Mesh;
struct View;

/// Living particles. They have random numbers of their own, so that changing an effect changes no game.
class ParticleCloud {
 public:
  void Seed(std::uint32_t seed) { randomState = seed; }
  /// One particle from an emitter at `place`, moving at `velocity`, born `age` seconds ago.
  void Emit(const ParticleSettings& settings, const Mat4& place, Vec3 velocity, float age);
  void Advance(const ParticleSettings& settings, float seconds);
  void Clear() { particles.clear(); }

  int Count() const { return static_cast<int>(particles.size()); }
  /// Round their middles, in their own space.
  Bounds Extent() const;
  /// Replaces the mesh with a quad for each, in the world.
  void BuildMesh(const ParticleSettings& settings, const Mat4& toWorld, const View& view, Mesh& mesh) const;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
  };

  static void Move(Particle& particle, const ParticleSettings& settings, float seconds);
  float Draw(ParticleSettings::Range range);
  Vec3 DrawDirection(const ParticleSettings& settings);

  std::vector<Particle> particles;
  std::uint32_t randomState = 0;
};

}  // namespace Pelmar::Engine
