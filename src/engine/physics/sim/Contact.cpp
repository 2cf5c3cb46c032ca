/*
 * Keeps the points between a dynamic fixture and another one, hands them to Bullet's solver and
 * turns the outcome into collision events. One manifold holds points where the surfaces are near
 * now, the other points where they will meet in the coming slice of time. Within a slice the order
 * is Refresh, Foresee, AppendTo, the solver, the move, then Settle; Report closes the step. Flags
 * link these calls: AppendTo uses up what Refresh set, and Report uses up what Refresh and Settle
 * left.
 */
#include "engine/physics/sim/Contact.h"

#include <algorithm>
#include <utility>

namespace Pelmar::Engine::Sim {
namespace {

// Any rule besides the two tested gives the mean: 0.2 and 0.6 combine to 0.4.
float Combined(float a, float b, PhysicsMaterial::Combine rule) {
  if (rule == PhysicsMaterial::Combine::Minimum) return std::min(a, b);
  if (rule == PhysicsMaterial::Combine::Maximum) return std::max(a, b);
  return (a + b) / 2;
}

btVector3 VelocityAt(const Fixture& fixture, const btVector3& arm) {
  return fixture.body ? fixture.body->rigid.getVelocityInLocalPoint(arm) : btVector3(0, 0, 0);
}

}  // namespace

// `dynamic` must have a body, since its rigid body is dereferenced here. `scenery` takes the place
// of a missing second body, because a manifold needs two. The huge processing threshold makes the
// solver accept a point however wide its gap, which foreseen impacts rely on.
Contact::Contact(Fixture& dynamic, Fixture& other, btRigidBody& scenery)
    : first(dynamic),
      second(other),
      firstBody(dynamic.body),
      secondBody(other.body),
      resting(&firstBody->rigid, secondBody ? &secondBody->rigid : &scenery, 0, kReach, BT_LARGE_FLOAT),
      foreseen(resting.getBody0(), resting.getBody1(), 0, kReach, BT_LARGE_FLOAT),
      meeting{Event::Kind::CollisionEnter, dynamic.id, other.id} {}

float Contact::Bounciness() const {
  const PhysicsMaterial &a = first.material, &b = second.material;
  // If the materials name different rules, the larger enum value wins, so the order of the
  // fixtures doesn't matter.
  return Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}

btManifoldPoint Contact::MakePoint(const Gap& gap) const {
  // The normal points towards the first fixture: a gap of 0.01 above flat ground puts this point
  // 0.01 lower, an overlap puts it higher.
  const btVector3 onSecond = gap.pointOnFirst - gap.normal * gap.distance;
  btManifoldPoint point(first.pose.invXform(gap.pointOnFirst), second.pose.invXform(onSecond), gap.normal,
                        gap.distance);
  point.m_positionWorldOnA = gap.pointOnFirst;
  point.m_positionWorldOnB = onSecond;
  const PhysicsMaterial &a = first.material, &b = second.material;
  point.m_combinedFriction = Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
  point.m_combinedRestitution = Bounciness();
  return point;
}

void Contact::Refresh(std::span<const Gap> gaps) {
  refreshed = near = true;
  // Taken before the solver changes the velocities, because FinishImpact needs the speed at which
  // the two closed in.
  approach = first.Velocity() - second.Velocity();
  foreseen.clearManifold();
  if (gaps.empty()) resting.clearManifold();
  // Carries the kept points along with the poses and drops those that have drifted apart, before
  // the new gaps are matched against them.
  resting.refreshContactPoints(first.pose, second.pose);
  for (const Gap& gap : gaps) {
    const btManifoldPoint point = MakePoint(gap);
    const int known = resting.getCacheEntry(point);
    if (known >= 0) {
      // Replacing keeps the impulse gathered at the old point, from which the solver starts its
      // next round.
      resting.replaceContactPoint(point, known);
    } else {
      resting.addManifoldPoint(point, true);
    }
  }
}

void Contact::Foresee(const Gap& gap) {
  btManifoldPoint point = MakePoint(gap);
  point.m_combinedRestitution = 0;  // or the solver would bounce before the gap has closed
  foreseen.addManifoldPoint(point, true);
}

btVector3 Contact::Slide(btVector3 motion) const {
  if (second.body) return motion;
  for (const btPersistentManifold* manifold : {&resting, &foreseen}) {
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(i);
      // Motion may use up the gap but no more: 0.5 downwards over a gap of 0.02 has an excess of
      // 0.48 and ends as 0.02. An overlap counts as no gap.
      const float excess = -motion.dot(point.m_normalWorldOnB) - std::max(point.getDistance(), 0.f);
      if (excess > 0) motion += point.m_normalWorldOnB * excess;
    }
  }
  return motion;
}

void Contact::AppendTo(std::vector<btPersistentManifold*>& manifolds) {
  for (btPersistentManifold* manifold : {&resting, &foreseen}) {
    // Points not renewed in this slice belong to fixtures that are no longer near, and must not
    // reach the solver.
    if (!refreshed) manifold->clearManifold();
    if (manifold->getNumContacts() > 0) manifolds.push_back(manifold);
  }
  refreshed = false;
}

/// The solver has only slowed the body enough to arrive at the surface. Returns the rest of the impulse.
float Contact::FinishImpact(const btManifoldPoint& point) {
  const btVector3& normal = point.m_normalWorldOnB;
  const btVector3 at = first.pose(point.m_localPointA);
  const btVector3 firstArm = at - firstBody->Pose().getOrigin();
  const btVector3 secondArm = secondBody ? at - secondBody->Pose().getOrigin() : at;
  const float closing = -approach.dot(normal);
  const float bounce = closing > kSlowestBounce ? closing * Bounciness() : 0;
  // Closing at 4 with a bounciness of 0.5 asks for 2 away from the surface. If the solver left the
  // body approaching at 1, 3 is missing.
  const float missing = bounce - (VelocityAt(first, firstArm) - VelocityAt(second, secondArm)).dot(normal);
  float response = firstBody->rigid.computeImpulseDenominator(at, normal);
  if (second.IsDynamic()) response += secondBody->rigid.computeImpulseDenominator(at, normal);
  if (missing <= 0) return 0;

  const float impulse = missing / response;
  firstBody->rigid.applyImpulse(normal * impulse, firstArm);
  if (second.IsDynamic()) secondBody->rigid.applyImpulse(-normal * impulse, secondArm);
  return impulse;
}

void Contact::Settle() {
  for (const btPersistentManifold* manifold : {&resting, &foreseen}) {
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& point = manifold->getContactPoint(i);
      float impulse = point.getAppliedImpulse();
      // A point that had a gap and took no impulse was not reached. An overlapping one counts even
      // without an impulse.
      if (impulse <= 0 && point.getDistance() > 0) continue;
      if (manifold == &foreseen) impulse += FinishImpact(point);
      // The first point pressed in a step describes the whole meeting; later points and slices add
      // only their impulses.
      if (!std::exchange(pressed, true)) {
        meeting.point = point.getPositionWorldOnB();
        meeting.normal = point.m_normalWorldOnB;
        meeting.approach = approach;
      }
      meeting.impulse += point.m_normalWorldOnB * impulse;
    }
  }
}

bool Contact::Report(std::vector<Event>& events) {
  // A new touch needs pressure, but an existing one lasts while points remain within reach, so a
  // light contact doesn't flicker between exit and enter. Such a stay repeats the last point and
  // normal with no impulse.
  const bool touchingNow = pressed || (touching && resting.getNumContacts() > 0);
  meeting.kind = touching ? Event::Kind::CollisionStay : Event::Kind::CollisionEnter;
  if (touchingNow) events.push_back(meeting);
  if (touching && !touchingNow) events.push_back({Event::Kind::CollisionExit, first.id, second.id});
  touching = touchingNow;
  pressed = false;
  meeting.impulse.setZero();
  return std::exchange(near, false);
}

}  // namespace Pelmar::Engine::Sim
