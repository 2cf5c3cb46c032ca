/*
 * Decides when particles are born, and hands them to the draw queue. While `running` is set, a
 * callback in each layout phase moves the cloud and then sends out what is due. `state` governs
 * only the sending, so a stopped or paused system still moves its living particles. `Submit`
 * rebuilds the quads from the cloud whenever the queue wants them.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/draw/DrawQueue.h"
#include "engine/render/particles/SoftDot.h"

namespace Pelmar::Engine {
namespace {

/// Moving farther than this in a frame is a jump, which leaves no particles along the way.
constexpr float kLongestTravel = 10;

struct ParticleSeeds {
  std::uint32_t next = 0;
};

}  // namespace

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Still running means that only the component had been disabled: the callback lives on, and the
  // round must not start anew.
  if (std::exchange(running, true)) return;
  // The counter belongs to the world, so each start takes a new number. The multiplier is odd, so
  // different numbers stay different seeds after wrapping.
  cloud.Seed(++World::Get<ParticleSeeds>().next * 2654435761u);
  if (settings.playOnAwake) Begin();
  // After the late updates, when the emitter has got where it is going.
  World::Every(Phase::Layout, whileRunning, [this] { Object().ActiveInHierarchy() ? Advance(Time::Delta()) : End(); });
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  if (!Object().ActiveInHierarchy()) End();
}

void ParticleSystem::End() {
  whileRunning.Clear();
  cloud.Clear();
  state = State::Stopped;
  running = false;
  // Otherwise the next start would count the way from the old place as travel.
  lastPosition.reset();
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
  return Object().GetAllInChildren<ParticleSystem>(Inactive::Include);
}

void ParticleSystem::Begin() {
  // Only a stopped system starts a new round; a paused one keeps its time and whatever is still
  // due.
  if (std::exchange(state, State::Playing) != State::Stopped) return;
  roundTime = 0;
  burstDue = true;
  prewarmDue = settings.prewarm;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Family()) system->Begin();
}

void ParticleSystem::Pause() {
  for (ParticleSystem* system : Family()) {
    // Pausing a stopped system would make `Begin` treat it as one to resume, without a fresh
    // round.
    if (system->IsPlaying()) system->state = State::Paused;
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Family()) system->state = State::Stopped;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Family()) system->cloud.Clear();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(Family(), [](const ParticleSystem* system) {
    // `Begin` can set the state of a system that is not running, so the state alone doesn't show
    // life.
    return system->running && (system->state != State::Stopped || system->ParticleCount() > 0);
  });
}

void ParticleSystem::Emit(int count) { EmitAlong(count, Vec3(0), 0); }

// Spread over the frame's way and time, so that a fast emitter leaves a stream and not clumps.
void ParticleSystem::EmitAlong(int count, Vec3 travel, float seconds) {
  count = std::min(count, settings.maxParticles);
  // In object space the particles follow the object anyway. The test for zero seconds also avoids
  // a division by zero.
  const Vec3 velocity = seconds > 0 && settings.worldSpace ? travel / seconds : Vec3(0);
  for (int i = 0; i < count; ++i) {
    // For 4 particles this gives 0.75, 0.5, 0.25 and 0: the last is born now, where the object
    // stands.
    const float back = 1 - static_cast<float>(i + 1) / static_cast<float>(count);
    Mat4 place(1);
    if (settings.worldSpace) {
      place = Object().Matrix();
      place[3] -= Vec4(travel * back, 0);
    }
    cloud.Emit(settings, place, velocity, seconds * back);
  }
}

void ParticleSystem::Advance(float seconds) {
  const Vec3 position = Object().Position();
  Vec3 travel = position - std::exchange(lastPosition, position).value_or(position);
  if (glm::length(travel) > kLongestTravel) travel = Vec3(0);
  // Comes before the sending, because new particles are already moved to their age and would
  // otherwise move twice.
  cloud.Advance(settings, seconds);
  if (!IsPlaying()) return;

  if (emissionEnabled) {
    // A rate of 20 and a longest lifetime of 2 send 40 particles, aged from 1.95 seconds down to
    // 0.
    if (prewarmDue)
      EmitAlong(static_cast<int>(settings.rate * settings.lifetime.most), Vec3(0), settings.lifetime.most);
    if (burstDue) Emit(settings.burst);
    // If 2.5 are owed, 2 are sent and 0.5 waits for the next frame, so low rates are not rounded
    // away.
    owed += settings.rate * seconds + settings.ratePerDistance * glm::length(travel);
    EmitAlong(static_cast<int>(owed), travel, seconds);
    owed = glm::fract(owed);
  }
  // Cleared even when emission is off, so that switching it on later brings no stale burst.
  burstDue = prewarmDue = false;
  roundTime += seconds;
  if (roundTime < settings.duration) return;
  // Keeps the overrun, so rounds don't drift with the frame rate.
  roundTime -= settings.duration;
  burstDue = true;
  if (!settings.loop) state = State::Stopped;
}

void ParticleSystem::Submit(DrawQueue& queue) const {
  if (cloud.Count() == 0) return;
  const Mat4 toWorld = settings.worldSpace ? Mat4(1) : Object().Matrix();
  const Bounds middles = cloud.Extent().Transformed(toWorld);
  // The extent holds only the middles. A whole size is twice a quad's half side, enough for a
  // turned square's corners at 1.41 halves.
  const float margin = settings.size.most * std::max(settings.endSize, 1.0f) * std::max(settings.stretch, 1.0f) *
                       std::abs(Object().Scale().x);
  if (!queue.Wants({middles.min - margin, middles.max + margin}, {.castShadows = false})) return;

  cloud.BuildMesh(settings, toWorld, queue.view, mesh);
  look = Material::Sprite(settings.texture ? settings.texture : SoftDot());
  look.blending = settings.blending;
  // The vertices are in world space already, hence the identity.
  queue.Add(mesh, {&look, 1}, Mat4(1), *this);
}

}  // namespace Pelmar::Engine
