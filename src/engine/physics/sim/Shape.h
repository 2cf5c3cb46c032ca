// The geometry of a collider, already scaled, in the collider's own frame: one convex piece, or many for a mesh.
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/sim/Bounds.h"

namespace Pelmar::Engine::Sim {

class Shape {
 public:
  /// The plane `normal . x = offset`, facing outwards.
  struct Face {
    btVector3 normal;
    float offset;
  };

  struct Piece {
    std::unique_ptr<btConvexShape> convex;
    Bounds bounds;
    std::vector<Face> faces;  ///< Empty for round pieces.
  };

  static Shape Box(btVector3 halfSize);
  static Shape Sphere(float radius);
  /// `height` includes both caps; `axis` is 0, 1 or 2.
  static Shape Capsule(float radius, float height, int axis);
  static Shape Hull(std::span<const btVector3> points);
  static Shape Mesh(std::span<const btVector3> points, std::span<const uint32_t> triangles);

  const std::vector<Piece>& Pieces() const { return pieces; }
  const Bounds& LocalBounds() const { return bounds; }
  /// About the middle of the bounds, for a mass of 1.
  btVector3 UnitInertia() const;

 private:
  void Add(std::unique_ptr<btConvexShape> convex, std::vector<Face> faces = {});

  std::vector<Piece> pieces;
  Bounds bounds;
};

}  // namespace Pelmar::Engine::Sim
