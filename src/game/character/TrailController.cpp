/*
 * Keeps a flag each for boost and ice, and brings the usual trail back only when neither is left.
 * If the ice ends during a boost, the trail waits for `EndBoost`.
 */
#include "game/character/TrailController.h"

#include "engine/render/particles/ParticleSystem.h"

namespace Pelmar {

void TrailController::StartTrail() { PlayerTrail->Play(); }

void TrailController::Boost() {
  boost = true;
  PlayerTrail->Stop();
  PlayerBoost->Play();
}

void TrailController::EndBoost() {
  boost = false;
  PlayerBoost->Stop();
  if (!onIce) StartTrail();
}

void TrailController::OnIce() {
  onIce = true;
  PlayerTrail->Stop();
  PlayerOnIce->Play();
}

void TrailController::EndOnIce() {
  onIce = false;
  PlayerOnIce->Stop();
  if (!boost) StartTrail();
}

void TrailController::ResetTemporaryEffects() {
  PlayerBoost->Clear();
  PlayerOnIce->Clear();
}

}  // namespace Pelmar
