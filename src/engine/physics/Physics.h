// Questions to the current world's physics. Casts see colliders where the last step left them.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMatrix.h"

namespace Pelmar::Engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

namespace Physics {

inline const Vec3 kGravity{0, -9.81f, 0};

enum class Triggers { Ignore, Hit };

LayerMatrix& Layers();

/// The nearest collider along the way, other than those that the cast starts inside.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerBits layers = kEveryLayer, Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerBits layers = kEveryLayer,
                                  Triggers triggers = Triggers::Ignore);

}  // namespace Physics
}  // namespace Pelmar::Engine
