/*
 * Holds two bodies, or a body and the world, in the relative pose they had on waking. Awake
 * records that pose in the other side's space. At each step PhysicsSystem calls BeginStep once the
 * bodies have begun theirs; it writes both frames into the link, and the subclass's Configure adds
 * the limits and springs.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/sim/Convert.h"
#include "engine/physics/sim/Link.h"
#include "engine/physics/sim/Simulation.h"

namespace Pelmar::Engine {
namespace {

Sim::Link::Range InRadians(Joint::Limits limits) {
  return {limits.min * Math::kDegToRad, limits.max * Math::kDegToRad};
}

}  // namespace

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::OnAttached() { body = Object().GetOrAdd<Rigidbody>(); }

void Joint::Awake() {
  connectedAnchor = Object().TransformPoint(anchor);
  // Turns the X axis onto `axis`, so that twist is measured about X in both frames.
  connectedFrame = Object().Rotation() * Math::FromToRotation(kRight, axis);
  // Remembered, so that a joint whose other body is later lost goes idle instead of being pinned
  // to the world.
  toWorld = !connectedBody;
  if (toWorld) return;
  const GameObject& other = connectedBody->Object();
  connectedAnchor = other.InverseTransformPoint(connectedAnchor);
  connectedFrame = glm::inverse(other.Rotation()) * connectedFrame;
}

void Joint::OnEnable() { World::Get<PhysicsSystem>().Add(*this); }

void Joint::OnDisable() { World::Get<PhysicsSystem>().Remove(*this); }

Sim::Link* Joint::BeginStep() {
  const auto simulated = [](const Ref<Rigidbody>& end) { return end && end->IsActiveAndEnabled(); };
  if (!simulated(body) || (!toWorld && !simulated(connectedBody))) return nullptr;
  // With no end that forces can move, there is nothing to solve.
  if (body->isKinematic && (toWorld || connectedBody->isKinematic)) return nullptr;

  btRigidBody& other = toWorld ? World::Get<PhysicsSystem>().simulation->Scenery() : connectedBody->body->rigid;
  // The link is kept from step to step and made anew only when the other end is a different body.
  if (!link || &link->getRigidBodyB() != &other) link = std::make_unique<Sim::Link>(body->body->rigid, other);
  const Vec3 otherAnchor =
      toWorld ? connectedAnchor : connectedAnchor * connectedBody->Object().Scale() - connectedBody->centreOfMass;
  // Frames are relative to the centre of mass: anchor (1, 0, 0) at scale 2 with the centre at
  // (0.5, 0, 0) gives (1.5, 0, 0).
  link->inFirst = Sim::ToSim(anchor * Object().Scale() - body->centreOfMass, Math::FromToRotation(kRight, axis));
  link->inSecond = Sim::ToSim(otherAnchor, connectedFrame);
  // Cleared first, so that a limit switched off since the last step does not linger.
  link->rules = {};
  Configure(*link);
  angle = link->Twist() * Math::kRadToDeg;
  return link.get();
}

void HingeJoint::Configure(Sim::Link& made) const {
  made.rules.swing = 0;
  if (useLimits) made.rules.twist = InRadians(limits);
  made.rules.spring = spring.spring;
  made.rules.damper = spring.damper;
  made.rules.restTwist = spring.targetPosition * Math::kDegToRad;
}

void ConfigurableJoint::Configure(Sim::Link& made) const {
  made.rules.slides = {slides.x, slides.y, slides.z};
  if (twist) made.rules.twist = InRadians(*twist);
  if (swing) made.rules.swing = *swing * Math::kDegToRad;
}

}  // namespace Pelmar::Engine
