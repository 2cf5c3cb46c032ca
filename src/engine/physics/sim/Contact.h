// Two solid fixtures that touch, or will within the step. The first is dynamic.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/sim/Body.h"

namespace Pelmar::Engine::Sim {

class Contact {
 public:
  /// Surfaces nearer than this hold each other off.
  static constexpr float kReach = 0.02f;
  static constexpr float kSlowestBounce = 1;

  Contact(Fixture& dynamic, Fixture& other, btRigidBody& scenery);

  /// Renews the points at which the two touch now.
  void Refresh(std::span<const Gap> gaps);
  /// Adds a point at which they will meet: the solver lets the gap close and no more.
  void Foresee(const Gap& gap);
  /// `motion` of the first, less what the points forbid.
  btVector3 Slide(btVector3 motion) const;
  void AppendTo(std::vector<btPersistentManifold*>& manifolds);
  /// After solving and moving: ends a foreseen impact and sums up the impulses.
  void Settle();
  /// At the end of a step: says whether they met or parted. Returns false once they are nowhere near.
  bool Report(std::vector<Event>& events);

  /// False when either fixture has changed bodies since.
  bool IsCurrent() const { return first.body == firstBody && second.body == secondBody; }

 private:
  float Bounciness() const;
  btManifoldPoint MakePoint(const Gap& gap) const;
  float FinishImpact(const btManifoldPoint& point);

  Fixture& first;
  Fixture& second;
  Body* firstBody;
  Body* secondBody;
  btPersistentManifold resting;
  btPersistentManifold foreseen;
  Event meeting;
  btVector3 approach{0, 0, 0};
  bool refreshed = false;
  bool near = false;
  bool pressed = false;
  bool touching = false;
};

}  // namespace Pelmar::Engine::Sim
