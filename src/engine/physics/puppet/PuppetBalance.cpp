/*
 * Runs a small state machine in fixed steps and steers the rig through `pinWeight`: 1 while
 * standing, 0 while down, rising in between. Enter also parks the carrier during a fall and brings
 * it back to the hips for getting up.
 */
#include "engine/physics/puppet/PuppetBalance.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/PuppetRig.h"

namespace Pelmar::Engine {

void PuppetBalance::FixedUpdate() {
  if (!rig->IsActiveAndEnabled() || rig->mode != PuppetRig::Mode::Active || rig->Muscles().empty()) return;
  const Rigidbody& hips = *rig->Muscles().front().rigidbody;
  // With hips of mass 2 and a knockOutSpeed of 8, a pending impulse above 16 fells the figure.
  const bool felled =
      rig->state == PuppetRig::State::Dead || glm::length(hips.PendingImpulse()) > knockOutSpeed * hips.mass;
  timeInState += Time::Delta();

  if (felled && state != State::Unpinned) {
    Enter(State::Unpinned);
  } else if (state == State::Unpinned) {
    if (!felled && timeInState > getUpDelay && glm::length(hips.Velocity()) < maxGetUpSpeed) Enter(State::GetUp);
  } else if (state == State::GetUp && timeInState >= getUpDuration) {
    Enter(State::Puppet);
  }
  // The added step keeps the weight above 0 from the first moment of getting up, since the rig
  // goes limp at 0.
  rig->pinWeight = state == State::GetUp ? (timeInState + Time::Delta()) / (getUpDuration + Time::Delta())
                                         : static_cast<float>(state == State::Puppet);
}

void PuppetBalance::Enter(State next) {
  state = next;
  timeInState = 0;
  if (next == State::Puppet) return;

  Rigidbody& carrier = *rig->carrier;
  if (Collider* collider = carrier.Object().Get<Collider>()) collider->SetEnabled(next == State::GetUp);
  if (next == State::Unpinned) {
    // Entered only from another state; a second entry in a row would save the forced `true`.
    carrierWasKinematic = std::exchange(carrier.isKinematic, true);
    return;
  }
  carrier.Object().SetPosition(rig->Muscles().front().rigidbody->Object().Position());
  carrier.SetVelocity(Vec3(0));
  carrier.isKinematic = carrierWasKinematic;
}

}  // namespace Pelmar::Engine
