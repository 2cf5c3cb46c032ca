// An upright capsule that slides without friction and knows whether it stands. Its feet are at the object's origin.
#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class CapsuleCollider;
class Rigidbody;

class CharacterBase : public Component {
 public:
  /// Both are added with this component.
  Ref<Rigidbody> r;
  Ref<CapsuleCollider> capsule;
  /// Higher above the ground than this, it is in the air.
  float airborneThreshold = 0.6f;
  /// Its own layer never counts.
  LayerBits groundLayers = kEveryLayer;

 protected:
  void OnAttached() override;
  /// The ground within the threshold; the distance is from the feet.
  virtual std::optional<RaycastHit> ProbeGround() const;
};

}  // namespace Pelmar::Engine
