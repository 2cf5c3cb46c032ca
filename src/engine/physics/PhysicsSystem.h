// Carries the scene into the simulation and back, and tells components of their contacts. The game uses Physics.h.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/LayerMatrix.h"

namespace Pelmar::Engine {

class Collider;
class Joint;
class Rigidbody;

namespace Sim {
class Simulation;
struct Event;
}  // namespace Sim

class PhysicsSystem : public System {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  void Run(Phase phase) override;

  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Joint& joint) { joints.push_back(&joint); }
  void Remove(Joint& joint) { std::erase(joints, &joint); }

  /// With the colliders that were enabled since the last step.
  const Sim::Simulation& UpToDate();

  LayerMatrix layers;

 private:
  friend class Joint;

  void Step(float seconds);
  void Withdraw(Collider& collider);
  void FitMass(Rigidbody& body) const;
  template <class Move>
  void MoveObjects(Move move);
  void Tell(const Sim::Event& event);

  std::unique_ptr<Sim::Simulation> simulation;
  std::vector<Rigidbody*> bodies;  ///< Parents before their children.
  std::vector<Collider*> colliders;
  std::vector<Joint*> joints;
  bool collidersWaiting = false;
};

}  // namespace Pelmar::Engine
