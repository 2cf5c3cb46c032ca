/*
 * Holds the target together with a Rigidbody found on or above it, and calls the derived class's
 * FollowTarget from the one update callback that `updateType` selects.
 */
#include "engine/physics/puppet/PivotCameraRig.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Pelmar::Engine {

void PivotCameraRig::SetTarget(GameObject* newTarget) {
  target = newTarget;
  targetRigidbody = newTarget ? newTarget->GetInParent<Rigidbody>() : nullptr;
}

void PivotCameraRig::FixedUpdate() {
  if (updateType == UpdateType::FixedUpdate) FollowTarget(Time::Delta());
}

void PivotCameraRig::LateUpdate() {
  if (updateType == UpdateType::LateUpdate) FollowTarget(Time::Delta());
}

}  // namespace Pelmar::Engine
