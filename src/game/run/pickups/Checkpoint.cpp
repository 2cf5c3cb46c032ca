/*
 * Turns trigger contacts into run messages. A gate's main and miss colliders both go through
 * Disarm, which lets the first contact publish and silences later ones; the finish line has no
 * such guard.
 */
#include "game/run/pickups/Checkpoint.h"

#include "engine/physics/Collider.h"
#include "game/run/Messages.h"

namespace Pelmar {

void Checkpoint::OnEnable() {
  if (!mainCollider) mainCollider = Object().Get<Collider>();
  mainCollider->TriggerEntered().Subscribe(UntilDisabled(), [this](const auto&) { OnMainColliderTriggerEnter(); });
  for (const Ref<Collider>& miss : missColliders) {
    miss->TriggerEntered().Subscribe(UntilDisabled(), [this](const auto&) { OnMissColliderTriggerEnter(); });
  }
}

void Checkpoint::OnMainColliderTriggerEnter() {
  if (Disarm()) Broker::Publish(Run::CheckpointReachedMessage{this});
}

void Checkpoint::OnMissColliderTriggerEnter() {
  if (Disarm()) Broker::Publish(Run::CheckpointMissedMessage{this});
}

bool Checkpoint::Disarm() {
  // The main collider's enabled state is the memory of having reported, so it is read before it is
  // switched off.
  const bool armed = mainCollider->Enabled();
  mainCollider->SetEnabled(false);
  for (const Ref<Collider>& miss : missColliders) miss->SetEnabled(false);
  return armed;
}

void SequenceLevelFinishLine::OnTriggerEnter(Collider&) { Broker::Publish(Run::FinishReachedMessage{}); }

}  // namespace Pelmar
