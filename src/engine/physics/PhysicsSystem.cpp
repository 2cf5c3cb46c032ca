/*
 * Registers bodies, colliders and joints as they are switched on, runs the fixed step and tells
 * the touching objects. A step rebinds reparented colliders, refreshes fixtures, fits masses,
 * begins the bodies and then the joints, advances the simulation, copies poses back and only then
 * delivers events. Colliders enter late: Add and Withdraw raise collidersWaiting, and UpToDate
 * binds those not yet simulated. The two other phases handled in Run only pose the objects.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/sim/Convert.h"
#include "engine/physics/sim/Link.h"
#include "engine/physics/sim/Simulation.h"

namespace Pelmar::Engine {
namespace {

using Kind = Sim::Event::Kind;
using Sim::FromSim;

void Deliver(Component& component, Kind kind, const Collision& collision) {
  switch (kind) {
    case Kind::TriggerEnter: return component.OnTriggerEnter(collision.collider);
    case Kind::TriggerStay: return component.OnTriggerStay(collision.collider);
    case Kind::TriggerExit: return component.OnTriggerExit(collision.collider);
    case Kind::CollisionEnter: return component.OnCollisionEnter(collision);
    case Kind::CollisionStay: return component.OnCollisionStay(collision);
    case Kind::CollisionExit: return component.OnCollisionExit(collision);
  }
}

void Deliver(const GameObject& object, Kind kind, const Collision& collision) {
  // Goes by index with the count taken beforehand: a callback may add components, which could move
  // the list's storage, and the new ones are not told of this event.
  for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
    Component& component = *object.Components()[i];
    if (component.IsActiveAndEnabled()) Guarded([&] { Deliver(component, kind, collision); });
  }
}

}  // namespace

// `layers` is declared ahead of `simulation` and so is built by the time it is passed. Swapping
// the two members would break this.
PhysicsSystem::PhysicsSystem() : simulation(std::make_unique<Sim::Simulation>(layers)) {}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Add(Rigidbody& body) {
  const auto below = [&](const Rigidbody* other) { return other->Object().IsUnder(body.Object()); };
  // Placed before the first body below it in the hierarchy, or at the end, which keeps parents
  // ahead of their children.
  bodies.insert(std::ranges::find_if(bodies, below), &body);
  // Colliders below may now have a nearer body, so they are taken out and bound again by the next
  // UpToDate.
  for (Collider* collider : body.Object().GetAllInChildren<Collider>()) Withdraw(*collider);
}

void PhysicsSystem::Remove(Rigidbody& body) {
  std::erase(bodies, &body);
  for (Collider* collider : colliders) {
    // Those still enabled return under the next body up, or as scenery.
    if (collider->body == &body) Withdraw(*collider);
  }
}

void PhysicsSystem::Add(Collider& collider) {
  colliders.push_back(&collider);
  collidersWaiting = true;
}

void PhysicsSystem::Remove(Collider& collider) {
  Withdraw(collider);
  std::erase(colliders, &collider);
}

/// Takes it out of the simulation. If it is still enabled it comes back, with whatever body it has by then.
void PhysicsSystem::Withdraw(Collider& collider) {
  // A collider that is not in the simulation has no fixture to remove, so a second call does
  // nothing.
  if (!std::exchange(collider.simulated, false)) return;
  simulation->Remove(*collider.fixture);
  // Must come before the link to the body is cleared: the body has lost a part, and its mass has
  // to be fitted again.
  if (collider.body) collider.body->shapeChanged = true;
  collider.body = nullptr;
  collidersWaiting = true;
}

const Sim::Simulation& PhysicsSystem::UpToDate() {
  if (!std::exchange(collidersWaiting, false)) return *simulation;
  for (Collider* collider : colliders) {
    // Colliders already in are left as the last step placed them.
    if (std::exchange(collider->simulated, true)) continue;
    collider->Bind();
    collider->Refresh();
    simulation->Add(*collider->fixture);
  }
  return *simulation;
}

/// Moving a body's object moves the bodies below it, which must not pass for someone else's doing.
template <class Move>
void PhysicsSystem::MoveObjects(Move move) {
  // Any difference from `shown` at this point is somebody else's move. After `move`, `shown` is
  // read back from every object, because posing a parent has carried its children along.
  for (Rigidbody* body : bodies) body->NoticeOutsideMoves();
  move();
  for (Rigidbody* body : bodies) body->shown = body->ObjectPose();
}

void PhysicsSystem::Run(Phase phase) {
  if (phase == Phase::Physics) Step(Time::FixedDelta());
  if (phase != Phase::RestorePoses && phase != Phase::Interpolate) return;
  MoveObjects([&] {
    // Parents come first, so a child's world pose is set after its parent has moved it.
    for (Rigidbody* body : bodies) {
      phase == Phase::RestorePoses ? body->Show(body->current) : body->ShowBetweenSteps(Time::StepFraction());
    }
  });
}

/// Shares the mass out evenly between the solid colliders, or between the triggers if there are only those.
void PhysicsSystem::FitMass(Rigidbody& body) const {
  std::vector<std::pair<const Collider*, Vec3>> parts;
  Vec3 centre{0}, inertia{0};
  const bool solid = std::ranges::any_of(
      colliders, [&](const Collider* collider) { return collider->body == &body && !collider->isTrigger; });
  for (const Collider* collider : colliders) {
    // With a solid collider present this skips the triggers. Without one, `solid` is false and the
    // triggers are what remains.
    if (collider->body != &body || collider->isTrigger == solid || collider->fixture->shape.Pieces().empty()) continue;
    const Sim::Bounds& bounds = collider->fixture->shape.LocalBounds();
    const Vec3 middle = collider->positionInBody + collider->rotationInBody * FromSim((bounds.min + bounds.max) / 2);
    parts.emplace_back(collider, middle);
    centre += middle;
  }
  // A body without usable shapes keeps its former centre and inertia.
  if (parts.empty()) return;
  centre /= static_cast<float>(parts.size());
  for (const auto& [collider, middle] : parts) {
    const glm::mat3 axes = glm::mat3_cast(collider->rotationInBody);
    const Vec3 arm = middle - centre;
    // Squaring the rotation's entries carries the part's principal inertia over to the body's
    // axes. Only the diagonal is kept.
    inertia += glm::matrixCompMult(axes, axes) * FromSim(collider->fixture->shape.UnitInertia());
    // The parallel axis theorem for unit mass: arm (1, 2, 0) has a squared length of 5 and adds
    // (4, 1, 5).
    inertia += Vec3(glm::dot(arm, arm)) - arm * arm;
  }
  body.centreOfMass = centre;
  // Each part counted as mass 1, so the average is for a body of mass 1; BeginStep multiplies it
  // by the real mass.
  body.unitInertia = inertia / static_cast<float>(parts.size());
}

void PhysicsSystem::Step(float seconds) {
  for (Collider* collider : colliders) {
    // Reparenting raises no event here, so the parent seen at binding is compared. Only the direct
    // parent is looked at.
    if (collider->boundUnder != collider->Object().Parent()) Withdraw(*collider);
  }
  UpToDate();
  for (Collider* collider : colliders) collider->Refresh();

  std::vector<Sim::Event> events;
  MoveObjects([&] {
    std::vector<Sim::Body*> simulated;
    for (Rigidbody* body : bodies) {
      // Has to precede BeginStep, which uses the new centre and clears the flag.
      if (body->shapeChanged) FitMass(*body);
      body->BeginStep(seconds, Physics::kGravity);
      simulated.push_back(body->body.get());
    }
    for (Collider* collider : colliders) {
      if (!collider->fixture->body) continue;
      // The simulation's body sits at the centre of mass, so the offset is taken from there, after
      // FitMass has settled it.
      const Vec3 position = collider->positionInBody - collider->body->centreOfMass;
      collider->fixture->inBody = Sim::ToSim(position, collider->rotationInBody);
    }
    std::vector<btTypedConstraint*> links;
    for (Joint* joint : joints) {
      if (Sim::Link* link = joint->BeginStep()) links.push_back(link);
    }
    events = simulation->Step(seconds, simulated, links);
    for (Rigidbody* body : bodies) body->EndStep();
  });
  // Told after the poses are written back, so callbacks see the objects where the step left them.
  for (const Sim::Event& event : events) Tell(event);
}

void PhysicsSystem::Tell(const Sim::Event& event) {
  // An earlier callback of this step may have switched either off.
  const Sim::Fixture *firstFixture = simulation->Find(event.first), *secondFixture = simulation->Find(event.second);
  if (!firstFixture || !secondFixture) return;
  Collider &first = *firstFixture->collider, &second = *secondFixture->collider;

  const auto tell = [&event](Collider& own, Collider& other, float side) {
    // Normal, impulse and approach are stored from the first side's view; the second gets them
    // negated.
    const Collision collision{other, FromSim(event.point), FromSim(event.normal) * side, FromSim(event.impulse) * side,
                              FromSim(event.approach) * side};
    const Rigidbody* body = own.body.Get();
    Deliver(own.Object(), event.kind, collision);
    // A collider on a child reports to the body's object too. The comparison prevents telling the
    // same object twice.
    if (body && &body->Object() != &own.Object()) Deliver(body->Object(), event.kind, collision);
    if (event.kind == Kind::TriggerEnter) own.triggerEntered.OnNext(other);
  };
  tell(first, second, 1);
  tell(second, first, -1);
}

}  // namespace Pelmar::Engine
