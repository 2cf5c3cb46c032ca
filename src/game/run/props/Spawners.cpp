/*
 * Removes effects that have ended, spawns a copy of an object on contact, and shows one bridge
 * variation at random.
 */
#include "game/run/props/Spawners.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/run/Layers.h"

namespace Pelmar {

Routine KillParticleSystem::Watch() {
  const Ref<ParticleSystem> particles = Object().Get<ParticleSystem>();
  // An effect that ends within this wait goes when it is over; after that the check comes once a
  // second.
  co_await Seconds(3);
  while (particles->IsAlive()) co_await Seconds(1);
  Destroy(Object());
}

void WaitForPlayer::OnTriggerEnter(Collider& other) {
  // A replay has the copy that the run made.
  if (other.Object().tag != Tags::kRecorded) Instantiate(ObjectToCreate, *Location);
}

void TestBridgeSEgment::Awake() {
  // Switches off variations that were left active, so that Start shows just the one it draws.
  for (const Ref<GameObject>& bridge : bridgeVariations) bridge->SetActive(false);
}

void TestBridgeSEgment::Start() {
  if (bridgeVariations.empty()) return;
  bridgeVariations[Random::Range(0, static_cast<int>(bridgeVariations.size()))]->SetActive(true);
}

}  // namespace Pelmar
