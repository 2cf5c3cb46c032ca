/*
 * Starts the snow, stops it by a timer, and switches its emission at the end of each frame
 * according to height and movement.
 */
#include "game/character/SnowTrail.h"

#include "engine/core/World.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/rx/Rx.h"

namespace Pelmar {

void SnowTrail::Play() {
  groundParticle->Play();
  Rx::Timer(TimeToLive).Subscribe(UntilDestroyed(), [this] { groundParticle->Stop(); });
  World::Every(Phase::EndOfFrame, UntilDestroyed(), [this] { Track(); });
}

void SnowTrail::Track() {
  const Vec3 position = Object().Position();
  // Both tests must pass: with a threshold of 0.1, a move of 0.05 since the last frame turns
  // emission off.
  groundParticle->emissionEnabled =
      CharRef->Position().y <= DistanceToShutOff && glm::distance(position, LastPos) >= minSpeedToActivate;
  LastPos = position;
}

}  // namespace Pelmar
