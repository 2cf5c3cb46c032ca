/*
 * Measures gaps between shapes and finds where a moving shape first meets another. Both public
 * functions go through ForNearPieces, which discards pairs of pieces whose bounds stay apart, and
 * hand the rest to Bullet's detectors. FindGaps collects points for poses as they are, while Sweep
 * repeats the same measurement along the motion and keeps the earliest hit. On request, Levelled
 * swaps the normal at a rounded edge for that of the face beside it.
 */
#include "engine/physics/sim/Geometry.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Pelmar::Engine::Sim {
namespace {

using Piece = Shape::Piece;

constexpr float kTouching = 0.001f;
constexpr int kMostAdvances = 24;
constexpr float kStandableNormalY = 0.5f;
// About 41 degrees: a normal further than this from a face doesn't count as beside it.
constexpr float kBesideFaceCosine = 0.75f;

struct PlacedPiece {
  const Piece& piece;
  btTransform pose;
};

btDiscreteCollisionDetectorInterface::ClosestPointInput Poses(const PlacedPiece& first, const PlacedPiece& second) {
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA = first.pose;
  input.m_transformB = second.pose;
  return input;
}

std::optional<Gap> Measure(const PlacedPiece& first, const PlacedPiece& second) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(first.piece.convex.get(), second.piece.convex.get(), &simplex, &depth);
  btPointCollector nearest;
  detector.getClosestPoints(Poses(first, second), nearest, nullptr);
  if (!nearest.m_hasResult) return std::nullopt;
  const btVector3& normal = nearest.m_normalOnBInWorld;
  // Bullet reports the point on the second piece; going along the normal by the distance reaches
  // the first.
  return Gap{normal, nearest.m_pointInWorld + normal * nearest.m_distance, nearest.m_distance};
}

Gap Levelled(const Gap& gap, const PlacedPiece& first, const PlacedPiece& second) {
  // Multiplying with the vector on the left applies the transposed basis, which turns the normal
  // into the second piece's frame, where its faces are given.
  const btVector3 localNormal = gap.normal * second.pose.getBasis();
  const Shape::Face* nearest = nullptr;
  float cosine = kBesideFaceCosine;
  for (const Shape::Face& face : second.piece.faces) {
    if (face.normal.dot(localNormal) <= cosine) continue;
    cosine = face.normal.dot(localNormal);
    nearest = &face;
  }
  if (!nearest) return gap;
  const btVector3 normal = second.pose.getBasis() * nearest->normal;
  // Faces steeper than 60 degrees keep the exact normal, since they are not ground to stand on.
  if (normal.y() < kStandableNormalY) return gap;

  // Only a ball or a capsule's end reaches lower than its nearest point; anything else may rightly overhang.
  btVector3 point = gap.pointOnFirst;
  // A round piece's margin is its radius, so this moves the point from the spot facing the old
  // normal to the one facing the new.
  if (first.piece.faces.empty()) point += (gap.normal - normal) * first.piece.convex->getMargin();
  // Measured afresh against the face's plane: a point 0.51 above the piece's origin, over a face
  // at 0.5, is 0.01 away.
  return {normal, point, normal.dot(point - second.pose.getOrigin()) - nearest->offset};
}

const btBoxShape* AsBox(const PlacedPiece& placed) {
  const btConvexShape* convex = placed.piece.convex.get();
  return convex->getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(convex) : nullptr;
}

/// All corners at once, so that a box lands flat.
void AddBoxCorners(const PlacedPiece& first, const PlacedPiece& second, std::vector<Gap>& gaps) {
  struct Collector : btPointCollector {
    std::vector<Gap>* found = nullptr;
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
      found->push_back({normal, point + normal * depth, depth});
    }
  } collector;
  collector.found = &gaps;
  // Bullet's box test yields points only for overlapping boxes; for separated ones it adds nothing
  // and FindGaps measures the single nearest point instead.
  btBoxBoxDetector(AsBox(first), AsBox(second)).getClosestPoints(Poses(first, second), collector, nullptr);
}

/// Each advance is as long as the gap allows, so it can never step over a convex piece.
std::optional<SweepHit> SweepPiece(const PlacedPiece& first, const btVector3& motion, const PlacedPiece& second,
                                   Edges edges, AtStart atStart) {
  PlacedPiece moved = first;
  float fraction = 0;
  std::optional<Gap> gap;
  for (int advance = 0; advance < kMostAdvances; ++advance) {
    const std::optional<Gap> measured = Measure(moved, second);
    if (!measured) break;
    if (measured->distance <= kTouching && advance == 0 && atStart == AtStart::Ignore) return std::nullopt;
    gap = measured;
    if (gap->distance <= kTouching) break;
    const float closing = -motion.dot(gap->normal);
    // Gives up when the remaining motion can't close the gap, which includes moving away. Past
    // this line `closing` is above zero and `fraction` stays below 1, so the division holds.
    if (closing * (1 - fraction) <= gap->distance) return std::nullopt;
    // With a motion of 10 straight at a surface 4 away, the first advance goes to 0.4 and the next
    // measurement finds them touching.
    fraction += gap->distance / closing;
    moved.pose.setOrigin(first.pose.getOrigin() + motion * fraction);
  }
  if (!gap) return std::nullopt;
  if (edges == Edges::Level) gap = Levelled(*gap, moved, second);
  const btVector3 travelled = motion * fraction;
  // Carries the gap back to the starting pose, as the solver needs the distance before the move:
  // after 4 travelled against the normal, a gap of 0 becomes 4.
  return SweepHit{fraction, {gap->normal, gap->pointOnFirst - travelled, gap->distance - travelled.dot(gap->normal)}};
}

template <class Visit>
void ForNearPieces(Placed first, const btVector3& motion, float within, Placed second, Visit visit) {
  // Working in the second shape's frame lets its pieces' stored bounds be used unchanged; only the
  // first shape's need transforming.
  const btTransform firstInSecond = second.pose.inverseTimes(first.pose);
  const btVector3 localMotion = motion * second.pose.getBasis();
  for (const Piece& a : first.shape.Pieces()) {
    const Bounds reach = a.bounds.At(firstInSecond).Swept(localMotion).Grown(within);
    for (const Piece& b : second.shape.Pieces()) {
      if (reach.Overlaps(b.bounds)) visit(PlacedPiece{a, first.pose}, PlacedPiece{b, second.pose});
    }
  }
}

}  // namespace

void FindGaps(Placed first, Placed second, float within, Edges edges, std::vector<Gap>& gaps) {
  ForNearPieces(first, {0, 0, 0}, within, second, [&](const PlacedPiece& a, const PlacedPiece& b) {
    const size_t before = gaps.size();
    if (AsBox(a) && AsBox(b)) AddBoxCorners(a, b, gaps);
    if (gaps.size() > before) return;
    const std::optional<Gap> gap = Measure(a, b);
    if (gap && gap->distance < within) gaps.push_back(edges == Edges::Level ? Levelled(*gap, a, b) : *gap);
  });
}

std::optional<SweepHit> Sweep(Placed first, const btVector3& motion, Placed second, Edges edges, AtStart atStart) {
  std::optional<SweepHit> earliest;
  ForNearPieces(first, motion, kTouching, second, [&](const PlacedPiece& a, const PlacedPiece& b) {
    const std::optional<SweepHit> hit = SweepPiece(a, motion, b, edges, atStart);
    // On equal fractions the pair visited first stays.
    if (hit && (!earliest || hit->fraction < earliest->fraction)) earliest = hit;
  });
  return earliest;
}

}  // namespace Pelmar::Engine::Sim
