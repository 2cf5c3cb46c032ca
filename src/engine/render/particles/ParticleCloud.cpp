/*
 * Holds the particles of one emitter, moves them and builds their quads. `Emit` draws a particle's
 * random values and moves it to its age, `Advance` moves them all on and drops the ones whose time
 * is up, and `BuildMesh` reads them without changing them. The draws share one random state, so
 * the order of the calls decides what each particle gets.
 */
#include "engine/render/particles/ParticleCloud.h"

#include "engine/render/Mesh.h"
#include "engine/render/draw/View.h"

namespace Pelmar::Engine {
namespace {

constexpr float kFall = 9.81f;

// The lower of two ramps, so fades that overlap never reach full opacity. With `fadeOut` at 0.4, a
// life of 0.8 gives 0.2 / 0.4 = 0.5. A fade of 0 is left out, as it would divide by zero.
float Opacity(const ParticleSettings& settings, float life) {
  const float rising = settings.fadeIn > 0 ? life / settings.fadeIn : 1;
  const float falling = settings.fadeOut > 0 ? (1 - life) / settings.fadeOut : 1;
  return glm::clamp(std::min(rising, falling), 0.0f, 1.0f);
}

}  // namespace

float ParticleCloud::Draw(ParticleSettings::Range range) {
  // Steps and scrambles the state in the manner of PCG, relying on unsigned overflow to wrap.
  randomState = randomState * 747796405u + 2891336453u;
  const std::uint32_t bits = ((randomState >> ((randomState >> 28) + 4)) ^ randomState) * 277803737u;
  // The upper 24 bits, which a float holds exactly, give a share from 0 to just under 1.
  return glm::mix(range.least, range.most, static_cast<float>(bits >> 8) / (1 << 24));
}

Vec3 ParticleCloud::DrawDirection(const ParticleSettings& settings) {
  // Draws the cosine evenly, not the angle, which spreads directions evenly over the cone's cap;
  // even angles would crowd round its axis. A spread of 180 starts at -1 and so covers the whole
  // sphere.
  const float ahead = Draw({std::cos(glm::radians(settings.spread)), 1});
  // Rounding could push the difference below zero, and the root would be NaN.
  const float aside = std::sqrt(std::max(0.0f, 1 - ahead * ahead));
  const float angle = glm::radians(Draw({0, 360}));
  const Vec3 inCone(aside * std::cos(angle), ahead, aside * std::sin(angle));
  return Math::FromToRotation(kUp, settings.direction) * inCone;
}

void ParticleCloud::Emit(const ParticleSettings& settings, const Mat4& place, Vec3 velocity, float age) {
  if (Count() >= settings.maxParticles) return;
  Vec3 start;
  for (int axis = 0; axis < 3; ++axis) start[axis] = Draw({-0.5f, 0.5f}) * settings.box[axis];
  // A w of 0 leaves out the translation, but the scale of `place` still stretches the speed.
  const Vec3 direction = place * Vec4(DrawDirection(settings), 0);
  // The initialisers run in the order written, so moving one changes what a given seed produces.
  Particle particle{.position = place * Vec4(start, 1),
                    .velocity = direction * Draw(settings.speed) + velocity * settings.inheritVelocity,
                    .color = settings.startColor,
                    .lifetime = Draw(settings.lifetime),
                    .size = Draw(settings.size) * glm::length(Vec3(place[0])),
                    .rotation = Draw(settings.rotation),
                    .spin = Draw(settings.spin)};
  if (!settings.colors.empty()) {
    // With 3 colours a draw of 2.7 picks index 2. The remainder catches a draw that rounds up to
    // 3.
    const auto pick = static_cast<std::size_t>(Draw({0, static_cast<float>(settings.colors.size())}));
    particle.color = particle.color * settings.colors[pick % settings.colors.size()];
  }
  // A particle born earlier in the frame first catches up on its way. One that has already
  // outlived its lifetime is not stored.
  Move(particle, settings, age);
  if (particle.age < particle.lifetime) particles.push_back(particle);
}

void ParticleCloud::Move(Particle& particle, const ParticleSettings& settings, float seconds) {
  particle.age += seconds;
  particle.velocity.y -= kFall * settings.gravity * seconds;
  // Dividing slows without ever turning a particle round: a drag of 1 over 0.5 seconds divides by
  // 1.5.
  particle.velocity /= 1 + settings.drag * seconds;
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
}

void ParticleCloud::Advance(const ParticleSettings& settings, float seconds) {
  for (Particle& particle : particles) Move(particle, settings, seconds);
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Bounds ParticleCloud::Extent() const {
  Bounds extent;
  for (const Particle& particle : particles) extent.Include(particle.position);
  return extent;
}

void ParticleCloud::BuildMesh(const ParticleSettings& settings, const Mat4& toWorld, const View& view,
                              Mesh& mesh) const {
  using Facing = ParticleSettings::Facing;
  const Vec3 right = settings.facing == Facing::Up ? Vec3(1, 0, 0) : view.Right();
  const Vec3 up = settings.facing == Facing::Up ? Vec3(0, 0, 1) : view.Up();
  const float scale = glm::length(Vec3(toWorld[0]));
  mesh.Clear();
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const float half = particle.size * glm::mix(1.0f, settings.endSize, life) * scale / 2;
    float angle = glm::radians(particle.rotation);
    if (settings.facing == Facing::Velocity) {
      const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
      // The angle at which `along` follows the velocity as seen in the view. Flight straight to
      // the right gives atan2(-1, 0), -90 degrees, and `along` then equals `right`.
      angle = std::atan2(-glm::dot(velocity, right), glm::dot(velocity, up));
    }
    const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * half;
    const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * (half * settings.stretch);
    const Vec3 middle = toWorld * Vec4(particle.position, 1);
    Color color = particle.color * settings.colorOverLifetime;
    color.a *= Opacity(settings, life);
    const auto corner = [&](float x, float y) {
      // Maps corners from -1..1 to 0..1 with v running downwards: (-1, -1) becomes (0, 1).
      return Vertex{.position = middle + across * x + along * y, .uv = Vec2(1 + x, 1 - y) / 2.0f, .color = color};
    };
    mesh.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
  }
}

}  // namespace Pelmar::Engine
