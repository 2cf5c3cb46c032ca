/*
 * Carries a body between its scene object and the simulation. Forces pile up as impulses until
 * BeginStep hands them over with the mass, drag and pose; EndStep reads the pose back. `previous`
 * and `current` are the ends that frames blend between, `shown` is what the object was last seen
 * to have, and NoticeOutsideMoves compares against it to adopt moves made by others. The
 * simulation's pose is that of the centre of mass, so both directions convert by centreOfMass.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/sim/Body.h"
#include "engine/physics/sim/Convert.h"

namespace Pelmar::Engine {
namespace {

using Sim::FromSim;
using Sim::ToSim;

/// A kinematic body that moves further in a step has been put there, and met nothing on the way.
constexpr float kLongestGlide = 4;
constexpr float kLeastMass = 0.001f;

// A force acts for one step: 10 over a step of 0.02 s is an impulse of 0.2. Impulses pass
// unchanged.
Vec3 AsImpulse(Vec3 amount, ForceMode mode) { return mode == ForceMode::Force ? amount * Time::FixedDelta() : amount; }

}  // namespace

// Clears Bullet's rigid body flags, among them those that switch on gyroscopic forces.
Rigidbody::Rigidbody() : body(std::make_unique<Sim::Body>()) { body->rigid.setFlags(0); }

Rigidbody::~Rigidbody() = default;

Vec3 Rigidbody::Velocity() const { return FromSim(body->rigid.getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 velocity) { body->rigid.setLinearVelocity(ToSim(velocity)); }

Vec3 Rigidbody::AngularVelocity() const { return FromSim(body->rigid.getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 spin) { body->rigid.setAngularVelocity(ToSim(spin)); }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { impulse += AsImpulse(force, mode); }

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Object().TransformDirection(force), mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm runs from the centre of mass, not from the object's origin, so a push through
  // the centre adds no spin.
  AddTorque(glm::cross(point - Object().Position() - Object().TransformDirection(centreOfMass), force), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) { angularImpulse += AsImpulse(torque, mode); }

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(Object().TransformDirection(torque), mode); }

void Rigidbody::OnEnable() {
  // All start equal, so that the first frames do not blend from a pose held before it was switched
  // off.
  previous = current = shown = ObjectPose();
  stepRotation = current.rotation;
  shapeChanged = true;
  World::Get<PhysicsSystem>().Add(*this);
}

void Rigidbody::OnDisable() { World::Get<PhysicsSystem>().Remove(*this); }

void Rigidbody::NoticeOutsideMoves() {
  const Pose pose = ObjectPose();
  // Both ends jump, so a body that was put elsewhere is not drawn sliding there.
  if (pose.position != shown.position) current.position = previous.position = pose.position;
  if (pose.rotation == shown.rotation) return;
  current.rotation = pose.rotation;
  // A turn made during a fixed step still blends from the last step's rotation; one made outside
  // it shows at once.
  if (!Time::InFixedStep()) previous.rotation = stepRotation = pose.rotation;
}

void Rigidbody::Show(const Pose& pose) {
  // Kinematic objects are posed by others, and their pose is read, not written.
  if (isKinematic) return;
  Object().SetPosition(pose.position);
  Object().SetRotation(pose.rotation);
}

void Rigidbody::ShowBetweenSteps(float fraction) {
  if (!interpolate) return;
  Show({glm::mix(previous.position, current.position, fraction),
        glm::slerp(previous.rotation, current.rotation, fraction)});
}

void Rigidbody::BeginStep(float seconds, Vec3 gravity) {
  btRigidBody& rigid = body->rigid;
  if (isKinematic) current = ObjectPose();
  previous = {current.position, stepRotation};
  const btTransform pose = ToSim(current.position + current.rotation * centreOfMass, current.rotation);
  // A short kinematic move starts from the old pose and is given the new one as a target; a longer
  // one is placed there outright. A changed shape may have shifted the centre, which would look
  // like movement.
  const bool glides =
      isKinematic && !shapeChanged && pose.getOrigin().distance(body->Pose().getOrigin()) < kLongestGlide;
  // Cleared only after `glides` has read it.
  shapeChanged = false;

  // Bullet takes mass 0 as immovable, so a dynamic body gets at least kLeastMass.
  const float movedMass = isKinematic ? 0 : std::max(mass, kLeastMass);
  // Bullet likewise takes zero inertia as no turning at all, which is how the rotation is frozen.
  rigid.setMassProps(movedMass, ToSim(freezeRotation ? Vec3(0) : unitInertia * movedMass));
  rigid.setCollisionFlags(isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
  rigid.setCenterOfMassTransform(glides ? btTransform(body->Pose()) : pose);
  if (freezeRotation) SetAngularVelocity(Vec3(0));
  body->kinematic = isKinematic;
  body->target = pose;
  body->acceleration = ToSim(useGravity ? gravity * gravityScale : Vec3(0));
  // Back to a force for the step: 0.2 over 0.02 s is 10 again. The exchange empties the store, so
  // each push counts once.
  body->force = ToSim(std::exchange(impulse, Vec3(0)) / seconds);
  body->torque = ToSim(std::exchange(angularImpulse, Vec3(0)) / seconds);
  body->drag = drag;
  body->angularDrag = angularDrag;
  body->maxSpin = maxAngularVelocity;
  body->substeps = substeps;
  body->group = group.Get();
}

void Rigidbody::EndStep() {
  if (!isKinematic) {
    // A frozen body keeps its exact rotation instead of picking up rounding from the simulation.
    if (!freezeRotation) current.rotation = glm::normalize(FromSim(body->Pose().getRotation()));
    // Needs the new rotation, since the centre's offset turns with the body.
    current.position = FromSim(body->Pose().getOrigin()) - current.rotation * centreOfMass;
  }
  stepRotation = current.rotation;
  Show(current);
}

}  // namespace Pelmar::Engine
