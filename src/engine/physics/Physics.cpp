/*
 * Answers casts by sweeping a ball past the simulation's fixtures and keeping the closest hit; a
 * ray is a ball of radius 0. Asking through UpToDate lets a cast find colliders enabled since the
 * last step, while the others stay where they were last placed.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/sim/Convert.h"
#include "engine/physics/sim/Simulation.h"

namespace Pelmar::Engine::Physics {
namespace {

constexpr float kLongestCast = 10'000;

}  // namespace

LayerMatrix& Layers() { return World::Get<PhysicsSystem>().layers; }

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerBits layers,
                                     Triggers triggers) {
  // Keeps the motion finite when the caller passes an infinite distance.
  const float reach = std::min(maxDistance, kLongestCast);
  const Sim::Shape ball = Sim::Shape::Sphere(radius);
  const btTransform start = Sim::ToSim(origin, kNoRotation);
  const btVector3 motion = Sim::ToSim(Math::Normalized(direction) * reach);
  const Sim::Bounds path = ball.LocalBounds().At(start).Swept(motion);

  std::optional<RaycastHit> nearest;
  for (const Sim::Fixture* fixture : World::Get<PhysicsSystem>().UpToDate().Fixtures()) {
    // The box around the whole path rules out most distant fixtures cheaply, before the exact
    // sweep.
    if (!path.Overlaps(fixture->bounds) || !(layers & BitOfLayer(fixture->layer))) continue;
    if (fixture->trigger && triggers == Triggers::Ignore) continue;
    const auto hit = Sim::Sweep({ball, start}, motion, fixture->AsPlaced(), Sim::Edges::Exact, Sim::AtStart::Ignore);
    // On equal distances the fixture met first in the list stays.
    if (!hit || (nearest && nearest->distance <= hit->fraction * reach)) continue;
    // The fraction is a share of the reach: 0.25 of 20 is a distance of 5. The contact point is
    // carried along the motion by the same share.
    nearest = {fixture->collider, Sim::FromSim(hit->gap.pointOnFirst + motion * hit->fraction),
               Sim::FromSim(hit->gap.normal), hit->fraction * reach};
  }
  return nearest;
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerBits layers, Triggers triggers) {
  return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
}

}  // namespace Pelmar::Engine::Physics
