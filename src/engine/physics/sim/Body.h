// What the simulation moves (bodies) and what touches (fixtures). Components own both; the simulation lists them.
#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/sim/Geometry.h"

namespace Pelmar::Engine {
class Collider;
}

namespace Pelmar::Engine::Sim {

struct Body {
  btRigidBody rigid{0, nullptr, nullptr};  ///< Its frame lies at the centre of mass.
  bool kinematic = false;
  btTransform target = btTransform::getIdentity();  ///< Where a kinematic body ends the step.
  btVector3 acceleration{0, 0, 0};                  ///< Gravity.
  btVector3 force{0, 0, 0};
  btVector3 torque{0, 0, 0};
  float drag = 0;
  float angularDrag = 0;
  float maxSpin = BT_LARGE_FLOAT;
  const void* group = nullptr;  ///< Bodies of one group pass through each other.
  int substeps = 1;

  const btTransform& Pose() const { return rigid.getWorldTransform(); }
};

using FixtureId = uint64_t;

struct Fixture {
  Bounds bounds;
  int layer = 0;
  bool trigger = false;
  bool setsOffTriggers = true;
  Body* body = nullptr;  ///< None for scenery.
  FixtureId id = 0;      ///< Rises in the order of arrival, which is the order of everything.
  btTransform pose = btTransform::getIdentity();
  btTransform inBody = btTransform::getIdentity();
  btVector3 travel{0, 0, 0};  ///< During the current step.
  Shape shape;
  PhysicsMaterial material;
  Collider* collider = nullptr;

  void Place(const btTransform& at) {
    pose = at;
    bounds = shape.LocalBounds().At(at);
  }
  Placed AsPlaced() const { return {shape, pose}; }
  bool IsDynamic() const { return body && !body->kinematic; }
  btVector3 Velocity() const { return body ? body->rigid.getLinearVelocity() : btVector3(0, 0, 0); }
};

/// Something to tell two colliders after a step. The vectors are as the first sees them.
struct Event {
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
  Kind kind;
  FixtureId first;
  FixtureId second;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
  btVector3 impulse{0, 0, 0};
  btVector3 approach{0, 0, 0};
};

}  // namespace Pelmar::Engine::Sim
