/*
 * Turns a rider into one that is driven from outside: on waking, its puppet and its control
 * components are switched off and it is taken off the track. The setters for boosting and crashing
 * act only on a change, so they can be called repeatedly with the same value. Snow effects aren't
 * set by the caller but worked out each frame from the height of the hips and the crashed state.
 */
#include "game/extras/replay/RecordedPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/rx/Rx.h"
#include "game/character/CharacterAnimationThirdPerson.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterRecordingReferece.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/RagdollMe.h"
#include "game/character/SnowTrail.h"
#include "game/character/TrailController.h"
#include "game/run/Layers.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar {
namespace {

/// Hips that are higher than this above the ground are in the air.
constexpr float kHipsOnSnow = 0.65f;

}  // namespace

void RecordedPlayer::Awake() {
  rider = Object().Get<CharacterSetupScript>();
  Trails = rider->CustomTrail->Get<TrailController>();
  rider->PuppetRigScript->Object().SetActive(false);
  // Interpolation would let the physics move the body between steps, against whatever else places
  // it.
  rider->PlayerRigidbody->interpolate = false;
  for (const auto& part : rider->CharacterControllerGO->Components()) {
    // The rigid body is spared; the other components on this object would go on steering the
    // rider.
    if (part.get() != rider->PlayerRigidbody.Get()) part->SetEnabled(false);
  }
  auto& hooks = *Object().Get<CharacterRecordingReferece>();
  hooks.RecordingMode();
  hooks.CollectableBox->Get<Rigidbody>()->interpolate = false;
  SetOnTrack(false);
}

void RecordedPlayer::LateUpdate() {
  const Vec3 hips = Object().Get<CharacterRecordingReferece>()->GetHips().Position();
  // Only the default layer counts as ground. Hips 0.6 above it are touching, and at 0.7 they are
  // in the air.
  const bool touching = Physics::Raycast(hips, -kUp, kHipsOnSnow, BitOfLayer(Layers::kDefault)).has_value();
  rider->PlayerTrail->emissionEnabled = touching && !crashed;
  // Unlike the riding trail this ignores `crashed`, since the cloud is started and stopped by
  // `SetCrashed`.
  rider->RagdollMeScript->crashTrail->groundParticle->emissionEnabled = touching;
  rider->CharacterControllerGO->Get<CharacterAnimationThirdPerson>()->ShowSnow(touching && !crashed);
}

void RecordedPlayer::SetOnTrack(bool on) {
  Object().Get<CharacterRecordingReferece>()->CollectableBox->SetActive(on);
  rider->PlayerTrail->Object().SetActive(on);
  rider->CustomTrail->SetActive(on);
  // The trail is started afresh in the state `boosting` holds, so a boost that began off the track
  // still shows.
  if (on && Trails) boosting ? Trails->Boost() : Trails->StartTrail();
}

void RecordedPlayer::SetBoosting(bool on) {
  // The exchange returns the old value, so a boost that is already on isn't started again.
  if (std::exchange(boosting, on) != on && Trails) on ? Trails->Boost() : Trails->EndBoost();
}

void RecordedPlayer::SetCrashed(bool down) {
  if (std::exchange(crashed, down) == down) return;
  ParticleSystem& cloud = *rider->RagdollMeScript->crashTrail->groundParticle;
  if (down) {
    // Getting up doesn't switch this trail back on; `SetOnTrack` does.
    rider->CustomTrail->SetActive(false);
    cloud.Play();
    AudioManager::Instance()->PlayFX("Crash");
  } else {
    cloud.Stop();
    // Stopping only ends the emission, and clearing removes the particles still in the air.
    cloud.Clear();
  }
}

void RecordedPlayer::Boost(float boostTime) {
  SetBoosting(true);
  // The timer ends with the component, so it can't reach a destroyed rider.
  Rx::Timer(boostTime).Subscribe(UntilDestroyed(), [this] { SetBoosting(false); });
}

}  // namespace Pelmar
