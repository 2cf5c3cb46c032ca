/*
 * Turns the rules of a joint into rows of Bullet's constraint solver. The solver first asks
 * getInfo1 for the number of rows and then has getInfo2 fill them, so both must branch on the
 * rules alike. Rows writes one equation after another, each with a wanted relative speed and the
 * range of impulse allowed to reach it. Twist is measured from the two joint frames and feeds the
 * spring and the limits.
 */
#include "engine/physics/sim/Link.h"

#include <algorithm>
#include <cmath>

namespace Pelmar::Engine::Sim {
namespace {

/// The share of an error that one step undoes.
constexpr float kRecovery = 0.5f;
constexpr float kLimitRecovery = 0.2f;

/// Fills in the solver's equations. Each asks for a speed of the first body against the second.
class Rows {
 public:
  explicit Rows(btTypedConstraint::btConstraintInfo2& equations) : info(equations) {}

  void Pin(const btVector3& axis, const btVector3& firstArm, const btVector3& secondArm, float error) {
    Write(info.m_J1linearAxis, axis);
    Write(info.m_J2linearAxis, -axis);
    Write(info.m_J1angularAxis, firstArm.cross(axis));
    Write(info.m_J2angularAxis, -secondArm.cross(axis));
    // An error of 0.1 at 50 steps a second asks for a speed of -2.5, which undoes half of it
    // within the step.
    Finish(-error * kRecovery * info.fps, -SIMD_INFINITY, SIMD_INFINITY);
  }

  void Turn(const btVector3& axis, float speed, float leastImpulse, float mostImpulse) {
    Write(info.m_J1angularAxis, axis);
    Write(info.m_J2angularAxis, -axis);
    Finish(speed, leastImpulse, mostImpulse);
  }

  void Lock(const btVector3& axis, float error) {
    Turn(axis, -error * kRecovery * info.fps, -SIMD_INFINITY, SIMD_INFINITY);
  }

  /// Lets the turn about `axis` use up `room` and no more, so that a hard blow can't carry it through the limit.
  void Stop(const btVector3& axis, float room) {
    // At 50 steps a second, room of 0.1 allows a speed of 5, while an overshoot of 0.1 asks for
    // -1. With no impulse above zero, the row can hold the turn back but never drive it on.
    Turn(axis, room * (room > 0 ? 1 : kLimitRecovery) * info.fps, -SIMD_INFINITY, 0);
  }

 private:
  void Write(btScalar* column, const btVector3& value) { std::copy_n(&value.x(), 3, column + at); }

  void Finish(float speed, float leastImpulse, float mostImpulse) {
    info.m_constraintError[at] = speed;
    info.m_lowerLimit[at] = leastImpulse;
    info.m_upperLimit[at] = mostImpulse;
    // Moves on to the next row; `rowskip` is the solver's stride between rows.
    at += info.rowskip;
  }

  btTypedConstraint::btConstraintInfo2& info;
  int at = 0;
};

btVector3 DirectionOr(const btVector3& vector, const btVector3& fallback) {
  return vector.length2() > 1e-8f ? vector.normalized() : fallback;
}

}  // namespace

float Link::Twist() const {
  const btQuaternion turn = SecondFrame().getRotation().inverse() * FirstFrame().getRotation();
  // A quarter turn about x has equal x and w, giving 2 * 45 = 90 degrees. The negated quaternion
  // means the same turn and gives -270, which normalizing brings back to 90.
  return btNormalizeAngle(2 * std::atan2(turn.x(), turn.w()));
}

void Link::getInfo1(btConstraintInfo1* info) {
  int rows = static_cast<int>(std::ranges::count(rules.slides, false));
  // A swing of zero locks both axes across the twist, which takes two rows; a wider one needs a
  // single stop.
  if (rules.swing) rows += *rules.swing > 0 ? 1 : 2;
  if (rules.twist) rows += 2;
  if (IsSprung()) ++rows;
  info->m_numConstraintRows = rows;
  info->nub = 0;
}

void Link::getInfo2(btConstraintInfo2* info) {
  const btTransform first = FirstFrame(), second = SecondFrame();
  const btVector3 firstAxis = first.getBasis().getColumn(0), secondAxis = second.getBasis().getColumn(0);
  const btVector3 swingAxis = secondAxis.cross(firstAxis);
  // Halfway between the two x axes. If they point opposite ways the sum vanishes and the first
  // axis serves.
  const btVector3 twistAxis = DirectionOr(firstAxis + secondAxis, firstAxis);
  const float twist = Twist();
  Rows rows(*info);

  if (IsSprung()) {
    // The speed at which spring and damper cancel, reached with no more impulse than they have.
    const float seconds = 1 / info->fps;
    const float pull = rules.spring * btNormalizeAngle(rules.restTwist - twist);
    // Counts how far the spring relaxes during the step, which keeps stiff springs steady. Spring
    // 10, damper 1, an error of 0.5 and a step of 0.1 give a pull of 5, a drag of 2 and a speed of
    // 2.5.
    const float drag = rules.spring * seconds + rules.damper;
    const float spin = (m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity()).dot(twistAxis);
    const float most = std::abs(pull - drag * spin) * seconds;
    rows.Turn(twistAxis, pull / drag, -most, most);
  }
  if (rules.twist) {
    rows.Stop(twistAxis, rules.twist->max - twist);
    // The lower limit is the upper one seen along the reversed axis: a twist of 0.2 above a
    // minimum of -0.5 has room of 0.7.
    rows.Stop(-twistAxis, twist - rules.twist->min);
  }
  if (rules.swing && *rules.swing > 0) {
    // Parallel axes have no cross product, so any axis across the twist will do.
    rows.Stop(DirectionOr(swingAxis, second.getBasis().getColumn(1)), *rules.swing - secondAxis.angle(firstAxis));
  } else if (rules.swing) {
    for (int axis : {1, 2}) {
      const btVector3 across = second.getBasis().getColumn(axis);
      rows.Lock(across, swingAxis.dot(across));
    }
  }
  const btVector3 firstArm = first.getOrigin() - m_rbA.getCenterOfMassPosition();
  // Both arms reach to the same point, so the opposite impulses on the two bodies add no turn of
  // their own.
  const btVector3 secondArm = first.getOrigin() - m_rbB.getCenterOfMassPosition();
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3 along = second.getBasis().getColumn(axis);
    if (!rules.slides[axis]) rows.Pin(along, firstArm, secondArm, (first.getOrigin() - second.getOrigin()).dot(along));
  }
}

}  // namespace Pelmar::Engine::Sim
