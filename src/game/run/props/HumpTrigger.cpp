/*
 * Plays the particle burst of a snow heap when the player touches it, and tints it; both need a
 * ParticleSystem on the same object.
 */
#include "game/run/props/HumpTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/run/Layers.h"

namespace Pelmar {

void HumpTrigger::OnTriggerEnter(Collider& other) {
  if (PlayParticleEffect && other.Object().tag == Tags::kPlayer) Object().Get<ParticleSystem>()->Play();
}

void HumpTrigger::SetColor(Color color) {
  ParticleSettings& settings = Object().Get<ParticleSystem>()->settings;
  settings.startColor = settings.colorOverLifetime = color;
}

}  // namespace Pelmar
