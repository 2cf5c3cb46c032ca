#include "engine/physics/puppet/CharacterBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Pelmar::Engine {
namespace {

/// Of the capsule's radius: narrow enough to miss a wall that the capsule leans on.
constexpr float kProbeWidth = 0.5f;

}  // namespace

void CharacterBase::OnAttached() {
  r = Object().GetOrAdd<Rigidbody>();
  r->freezeRotation = true;
  capsule = Object().GetOrAdd<CapsuleCollider>();
  capsule->material = kFrictionless;
}

std::optional<RaycastHit> CharacterBase::ProbeGround() const {
  const float radius = capsule->radius * kProbeWidth;
  const float lift = capsule->radius;
  const Vec3 up = Object().Up();
  std::optional<RaycastHit> ground =
      Physics::SphereCast(Object().Position() + up * (lift + radius), radius, -up, lift + airborneThreshold,
                          groundLayers & ~BitOfLayer(Object().layer));
  if (ground) ground->distance -= lift;
  return ground;
}

}  // namespace Pelmar::Engine
