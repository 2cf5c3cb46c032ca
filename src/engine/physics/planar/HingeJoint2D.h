#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// Makes its object, with the Collider2D on it, a body that swings about the object's origin when others push it.
/// The object can be moved and turned from outside at any time. Angles are in degrees, about the space's z axis.
class HingeJoint2D : public Component {
 public:
  /// The motor turns it back to `restAngle`, like a spring.
  bool useMotor = false;
  float restAngle = 0;
  /// The motor's speed for each degree that it is off, per second.
  float motorRate = 25;
  /// How far it can be pushed to either side of `restAngle`.
  float limit = 75;
};

}  // namespace Pelmar::Engine
