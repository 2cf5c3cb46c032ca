// Steps bodies, contacts, joints and triggers. Bullet measures and solves; the pairs are found here, by a plain
// scan in the order of arrival. Few things move, so that is cheaper than keeping a tree while the track streams
// by, and nothing depends on an address.
#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <map>
#include <set>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/sim/Contact.h"

namespace Pelmar::Engine::Sim {

class Simulation {
 public:
  explicit Simulation(const LayerMatrix& matrix) : layers(matrix) {}

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  /// None once it has been removed.
  Fixture* Find(FixtureId id) const;
  const std::vector<Fixture*>& Fixtures() const { return fixtures; }

  /// Stands in for the body of everything that has none.
  btRigidBody& Scenery() { return scenery; }

  std::vector<Event> Step(float seconds, std::span<Body* const> bodies, std::span<btTypedConstraint*> joints);

 private:
  using Pair = std::pair<FixtureId, FixtureId>;
  struct Neighbour {
    Fixture* fixture;
    Contact* contact;
  };

  bool MayMeet(const Fixture& a, const Fixture& b) const;
  void PlaceCarriedFixtures();
  void FindContacts(Fixture& fixture, float seconds);
  void ForeseeImpacts(const Fixture& fixture, float seconds);
  void Solve(float seconds, std::span<Body* const> bodies, std::span<btTypedConstraint*> joints);
  void ReportTriggers(std::vector<Event>& events);

  const LayerMatrix& layers;
  btSequentialImpulseConstraintSolver solver;
  btRigidBody scenery{0, nullptr, nullptr};
  FixtureId lastId = 0;
  std::vector<Fixture*> fixtures;
  std::vector<Fixture*> carried;
  std::map<Pair, Contact> contacts;
  std::set<Pair> overlaps;
  std::set<std::pair<const btRigidBody*, const btRigidBody*>> jointed;  ///< Only looked up, never walked.
  std::vector<Neighbour> neighbours;
  std::vector<Gap> gaps;
};

}  // namespace Pelmar::Engine::Sim
