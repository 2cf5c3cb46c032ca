/*
 * Builds colliders out of Bullet's convex shapes. The factories clamp or skip degenerate input,
 * create the convex pieces and pass them to Add, which stores their bounds and widens those of the
 * whole shape. Flat-sided pieces also carry their face planes, which must lie on the surface
 * including the margin, because distances are measured from there.
 */
#include "engine/physics/sim/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

namespace Pelmar::Engine::Sim {
namespace {

/// Corners are rounded by this much, which keeps the distance test away from its degenerate case.
constexpr float kSkin = 0.005f;
constexpr float kSmallest = 2 * kSkin;

void AddFace(std::vector<Shape::Face>& faces, const btVector3& a, const btVector3& b, const btVector3& c) {
  btVector3 normal = (b - a).cross(c - a);
  // Corners in a line or on one spot span no plane, and normalizing would divide by zero.
  if (normal.fuzzyZero()) return;
  normal.normalize();
  // The margin lies outside these corners, so the real surface is one skin further out.
  faces.push_back({normal, normal.dot(a) + kSkin});
}

}  // namespace

Shape Shape::Box(btVector3 halfSize) {
  // A box's margin lies inside its half size, so this minimum leaves a solid core. For the same
  // reason its offsets below need no added skin.
  halfSize.setMax({kSmallest, kSmallest, kSmallest});
  std::vector<Face> faces;
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3 normal = btMatrix3x3::getIdentity()[axis];
    faces.push_back({normal, halfSize[axis]});
    faces.push_back({-normal, halfSize[axis]});
  }
  auto box = std::make_unique<btBoxShape>(halfSize);
  box->setMargin(kSkin);
  Shape shape;
  shape.Add(std::move(box), std::move(faces));
  return shape;
}

Shape Shape::Sphere(float radius) {
  Shape shape;
  shape.Add(std::make_unique<btSphereShape>(std::max(radius, kSkin)));
  return shape;
}

Shape Shape::Capsule(float radius, float height, int axis) {
  radius = std::max(radius, kSkin);
  const float shaft = height - 2 * radius;
  // Bullet's shaft excludes the caps: radius 0.5 and height 2 leave a shaft of 1. With next to
  // none left, a sphere does.
  if (shaft < kSmallest) return Sphere(radius);
  Shape shape;
  if (axis == 0) shape.Add(std::make_unique<btCapsuleShapeX>(radius, shaft));
  if (axis == 1) shape.Add(std::make_unique<btCapsuleShape>(radius, shaft));
  if (axis == 2) shape.Add(std::make_unique<btCapsuleShapeZ>(radius, shaft));
  return shape;
}

Shape Shape::Hull(std::span<const btVector3> points) {
  Shape shape;
  if (points.empty()) return shape;
  btConvexHullComputer hull;
  hull.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
  std::vector<Face> faces;
  for (int i = 0; i < hull.faces.size(); ++i) {
    // A face may have many corners, but three in a row are enough to fix its plane.
    const btConvexHullComputer::Edge& edge = hull.edges[hull.faces[i]];
    AddFace(faces, hull.vertices[edge.getSourceVertex()], hull.vertices[edge.getTargetVertex()],
            hull.vertices[edge.getNextEdgeOfFace()->getTargetVertex()]);
  }
  auto convex = std::make_unique<btConvexHullShape>(&hull.vertices[0].x(), hull.vertices.size());
  convex->setMargin(kSkin);
  // The cached bounds include the margin and were computed with the old one.
  convex->recalcLocalAabb();
  shape.Add(std::move(convex), std::move(faces));
  return shape;
}

Shape Shape::Mesh(std::span<const btVector3> points, std::span<const uint32_t> triangles) {
  Shape shape;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const btVector3 &a = points[triangles[i]], &b = points[triangles[i + 1]], &c = points[triangles[i + 2]];
    std::vector<Face> faces;
    AddFace(faces, a, b, c);
    // The reversed winding adds the other side, so a triangle has a face towards both.
    AddFace(faces, a, c, b);
    // A triangle without area becomes no piece at all.
    if (faces.empty()) continue;
    auto triangle = std::make_unique<btTriangleShape>(a, b, c);
    triangle->setMargin(kSkin);
    shape.Add(std::move(triangle), std::move(faces));
  }
  return shape;
}

btVector3 Shape::UnitInertia() const {
  btVector3 inertia;
  if (pieces.size() == 1) {
    pieces[0].convex->calculateLocalInertia(1, inertia);
  } else {
    // The pieces of a mesh are thin triangles, so the box around them stands in for the mass.
    btBoxShape((bounds.max - bounds.min) / 2).calculateLocalInertia(1, inertia);
  }
  return inertia;
}

void Shape::Add(std::unique_ptr<btConvexShape> convex, std::vector<Face> faces) {
  Bounds box;
  convex->getAabb(btTransform::getIdentity(), box.min, box.max);
  bounds.Include(box);
  pieces.push_back({std::move(convex), box, std::move(faces)});
}

}  // namespace Pelmar::Engine::Sim
