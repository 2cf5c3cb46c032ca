/*
 * Advances all bodies by one step and returns the trigger and collision events that arose. Step
 * splits the time into slices; in each it accelerates the bodies, finds present and coming
 * contacts, solves them together with the joints, moves the bodies, places their fixtures and
 * settles the impulses. Contacts and overlaps outlast the step, which is how entering, staying and
 * leaving are told apart. Triggers are examined once at the end, along the path of the whole step.
 */
#include "engine/physics/sim/Simulation.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

namespace Pelmar::Engine::Sim {
namespace {

constexpr int kSolverIterations = 12;
constexpr int kMostImpactsInAStep = 3;
/// Overlaps deeper than this are undone by moving the bodies, which gives them no speed.
constexpr float kGentleOverlap = 0.001f;
constexpr float kOverlapRecovery = 0.4f;

btVector3 Limited(const btVector3& vector, float most) {
  return vector.length2() > most * most ? vector * (most / vector.length()) : vector;
}

void AimAtTarget(Body& body, float seconds) {
  btVector3 velocity, spin;
  btTransformUtil::calculateVelocity(body.Pose(), body.target, seconds, velocity, spin);
  // The velocity isn't used merely to move the body: the solver and the sweeps see it too, so
  // others are pushed and met at the right speed.
  body.rigid.setLinearVelocity(velocity);
  body.rigid.setAngularVelocity(spin);
}

void Accelerate(Body& body, float seconds) {
  if (body.kinematic) return;
  btRigidBody& rigid = body.rigid;
  // The force isn't cleared here, so each slice applies its share: 100 over 0.02 seconds gives 4
  // times 0.5 in four slices, and 2 in one.
  rigid.applyCentralImpulse((body.force + body.acceleration * rigid.getMass()) * seconds);
  rigid.applyTorqueImpulse(body.torque * seconds);
  // Dividing, instead of subtracting a share, means that even a huge drag slows the body towards
  // zero without reversing it.
  rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + body.drag * seconds));
  rigid.setAngularVelocity(Limited(rigid.getAngularVelocity() / (1 + body.angularDrag * seconds), body.maxSpin));
}

void Advance(Body& body, float seconds, bool endOfStep) {
  btTransform next = body.target;
  // A kinematic body ends the step exactly on its target, so small integration errors can't build
  // up.
  if (!body.kinematic || !endOfStep) body.rigid.predictIntegratedTransform(seconds, next);
  body.rigid.setCenterOfMassTransform(next);
}

}  // namespace

void Simulation::Add(Fixture& fixture) {
  // Growing ids keep `fixtures` sorted, and the binary search in Find depends on that.
  fixture.id = ++lastId;
  fixtures.push_back(&fixture);
}

void Simulation::Remove(Fixture& fixture) {
  const auto involves = [&](const Pair& pair) { return pair.first == fixture.id || pair.second == fixture.id; };
  // Contacts hold references to their fixtures and must go before the fixture does. No exit event
  // is sent for them.
  std::erase_if(contacts, [&](const auto& entry) { return involves(entry.first); });
  std::erase_if(overlaps, involves);
  std::erase(fixtures, &fixture);
}

Fixture* Simulation::Find(FixtureId id) const {
  const auto found = std::ranges::lower_bound(fixtures, id, {}, &Fixture::id);
  return found != fixtures.end() && (*found)->id == id ? *found : nullptr;
}

std::vector<Event> Simulation::Step(float seconds, std::span<Body* const> bodies,
                                    std::span<btTypedConstraint*> joints) {
  // A manifold keeps pointers to the bodies it was made for, so contacts of fixtures that changed
  // bodies go before anything uses them.
  std::erase_if(contacts, [](const auto& entry) { return !entry.second.IsCurrent(); });
  jointed.clear();
  for (const btTypedConstraint* joint : joints) {
    // Stored both ways round, so that MayMeet can ask in either order.
    jointed.emplace(&joint->getRigidBodyA(), &joint->getRigidBodyB());
    jointed.emplace(&joint->getRigidBodyB(), &joint->getRigidBodyA());
  }
  int substeps = 1;
  for (Body* body : bodies) {
    if (body->kinematic) AimAtTarget(*body, seconds);
    // The most demanding dynamic body sets the slices for all: 4 in a step of 0.02 seconds makes
    // them 0.005 long.
    if (!body->kinematic) substeps = std::max(substeps, body->substeps);
  }
  carried.clear();
  std::ranges::copy_if(fixtures, std::back_inserter(carried), [](Fixture* fixture) { return fixture->body; });
  PlaceCarriedFixtures();
  // Cleared after placing, so that a body moved between steps doesn't seem to have swept along the
  // way.
  for (Fixture* fixture : carried) fixture->travel.setZero();

  const float slice = seconds / static_cast<float>(substeps);
  for (int substep = 1; substep <= substeps; ++substep) {
    for (Body* body : bodies) Accelerate(*body, slice);
    for (Fixture* fixture : carried) {
      if (fixture->IsDynamic() && !fixture->trigger) FindContacts(*fixture, slice);
    }
    Solve(slice, bodies, joints);
    for (Body* body : bodies) Advance(*body, slice, substep == substeps);
    // Settle reads the fixtures' poses, so they must follow the bodies first.
    PlaceCarriedFixtures();
    for (auto& [pair, contact] : contacts) contact.Settle();
  }

  std::vector<Event> events;
  ReportTriggers(events);
  for (auto entry = contacts.begin(); entry != contacts.end();) {
    // Report also sends the exit event of a contact that is about to be erased, so it has to run
    // first.
    entry = entry->second.Report(events) ? std::next(entry) : contacts.erase(entry);
  }
  return events;
}

bool Simulation::MayMeet(const Fixture& a, const Fixture& b) const {
  // `a` must have a body; `b` may be scenery without one.
  if (a.body == b.body || !layers.Meets(a.layer, b.layer)) return false;
  if (!b.body) return true;
  // An unset group excludes nothing, while two bodies in the same group, or joined by a joint,
  // pass through each other.
  return (!a.body->group || a.body->group != b.body->group) && !jointed.contains({&a.body->rigid, &b.body->rigid});
}

void Simulation::PlaceCarriedFixtures() {
  for (Fixture* fixture : carried) {
    const btTransform pose = fixture->body->Pose() * fixture->inBody;
    fixture->travel += pose.getOrigin() - fixture->pose.getOrigin();
    fixture->Place(pose);
  }
}

void Simulation::FindContacts(Fixture& fixture, float seconds) {
  // Grown on all sides, since an impact may turn the motion any way.
  const Bounds reach = fixture.bounds.Grown(fixture.Velocity().length() * seconds + Contact::kReach);
  neighbours.clear();
  for (Fixture* other : fixtures) {
    if (other->trigger) continue;
    if (!reach.Overlaps(other->body ? other->bounds.Swept(other->Velocity() * seconds) : other->bounds)) continue;
    // Two dynamic fixtures would find each other twice; the lower id takes the pair, so 3 handles
    // 7 but 7 skips 3.
    if ((other->IsDynamic() && other->id < fixture.id) || !MayMeet(fixture, *other)) continue;
    // An existing contact is kept along with its points and its memory of touching.
    Contact& contact = contacts.try_emplace({fixture.id, other->id}, fixture, *other, scenery).first->second;
    gaps.clear();
    FindGaps(fixture.AsPlaced(), other->AsPlaced(), Contact::kReach, Edges::Level, gaps);
    contact.Refresh(gaps);
    neighbours.push_back({other, &contact});
  }
  ForeseeImpacts(fixture, seconds);
}

/// Slides along each surface before looking for the next: a hard landing must not meet the buried side of the
/// ground that follows.
void Simulation::ForeseeImpacts(const Fixture& fixture, float seconds) {
  btVector3 motion = fixture.Velocity() * seconds;
  for (const Neighbour& neighbour : neighbours) motion = neighbour.contact->Slide(motion);
  for (int impact = 0; impact < kMostImpactsInAStep; ++impact) {
    std::optional<SweepHit> earliest;
    auto met = neighbours.end();
    for (auto neighbour = neighbours.begin(); neighbour != neighbours.end(); ++neighbour) {
      const btVector3 relative = motion - neighbour->fixture->Velocity() * seconds;
      // So short a motion is covered by the points that Refresh has just gathered.
      if (relative.length() < Contact::kReach) continue;
      const std::optional<SweepHit> hit =
          Sweep(fixture.AsPlaced(), relative, neighbour->fixture->AsPlaced(), Edges::Level, AtStart::Ignore);
      if (!hit || (earliest && earliest->fraction <= hit->fraction)) continue;
      earliest = hit;
      met = neighbour;
    }
    if (!earliest) return;
    // The new point must be in place before Slide, which bends the remaining motion along it.
    met->contact->Foresee(earliest->gap);
    motion = met->contact->Slide(motion);
    // A single convex piece can be met just once, but a mesh may offer another triangle further
    // on.
    if (met->fixture->shape.Pieces().size() == 1) neighbours.erase(met);
  }
}

void Simulation::Solve(float seconds, std::span<Body* const> bodies, std::span<btTypedConstraint*> joints) {
  std::vector<btPersistentManifold*> manifolds;
  // Runs even when there is nothing to solve, because it also clears outdated points.
  for (auto& [pair, contact] : contacts) contact.AppendTo(manifolds);
  if (manifolds.empty() && joints.empty()) return;

  std::vector<btCollisionObject*> objects;
  for (Body* body : bodies) {
    // Must match the body's place in the array handed to the solver.
    body->rigid.setWorldArrayIndex(static_cast<int>(objects.size()));
    objects.push_back(&body->rigid);
  }
  btContactSolverInfo settings;
  settings.m_timeStep = seconds;
  settings.m_numIterations = kSolverIterations;
  settings.m_splitImpulsePenetrationThreshold = -kGentleOverlap;
  settings.m_erp2 = kOverlapRecovery;
  // The same threshold as in FinishImpact, so resting and foreseen points start to bounce at the
  // same speed.
  settings.m_restitutionVelocityThreshold = Contact::kSlowestBounce;
  solver.solveGroup(objects.data(), static_cast<int>(objects.size()), manifolds.data(),
                    static_cast<int>(manifolds.size()), joints.data(), static_cast<int>(joints.size()), settings,
                    nullptr, nullptr);
}

/// A trigger counts as entered when the path of the step crosses it, however thin it is. Entries are reported in
/// the order in which they happened.
void Simulation::ReportTriggers(std::vector<Event>& events) {
  std::set<Pair> inside;
  std::multimap<float, Pair> entries;
  for (const Fixture* fixture : carried) {
    if (!fixture->setsOffTriggers) continue;
    // The bounds are those at the end of the step, so the path is swept backwards.
    const Bounds path = fixture->bounds.Swept(-fixture->travel);
    for (const Fixture* other : fixtures) {
      if ((!fixture->trigger && !other->trigger) || !other->setsOffTriggers) continue;
      if (!path.Overlaps(other->body ? other->bounds.Swept(-other->travel) : other->bounds)) continue;
      if ((other->body && other->id < fixture->id) || !MayMeet(*fixture, *other)) continue;
      const Pair pair = std::minmax(fixture->id, other->id);
      const bool known = overlaps.contains(pair);
      btVector3 motion = other->body ? fixture->travel - other->travel : fixture->travel;
      // A pair already inside is tested only where it ended; with the whole path it would seem
      // inside even in the step that leaves.
      if (known) motion.setZero();
      // Moves the fixture back by the relative motion while the other stays at its final pose, so
      // the sweep covers the path of both.
      const btTransform start(fixture->pose.getBasis(), fixture->pose.getOrigin() - motion);
      const auto hit = Sweep({fixture->shape, start}, motion, other->AsPlaced(), Edges::Exact, AtStart::Hit);
      if (!hit) continue;
      inside.insert(pair);
      // The map sorts by fraction, so a trigger crossed at 0.2 is reported before one at 0.7. One
      // crossed completely still enters now, and exits in the next step.
      if (!known) entries.emplace(hit->fraction, pair);
    }
  }
  for (const Pair& pair : overlaps) {
    events.push_back(
        {inside.contains(pair) ? Event::Kind::TriggerStay : Event::Kind::TriggerExit, pair.first, pair.second});
  }
  for (const auto& [fraction, pair] : entries) events.push_back({Event::Kind::TriggerEnter, pair.first, pair.second});
  overlaps = std::move(inside);
}

}  // namespace Pelmar::Engine::Sim
