/*
 * Builds meshes in two ways: flat faces go through AddFace, while the plane and the round shapes
 * lay out rows of vertices for JoinGrid to index. Sphere, Cylinder and Cone only write a profile
 * and hand it to Lathe.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pelmar::Engine::Shapes {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

/// Joins vertices laid out in rows of `columns + 1`; seen from the front, columns go right and rows go up.
void JoinGrid(Mesh& mesh, int columns, int rows) {
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t at = row * stride + column;
      // With 2 columns the stride is 3, so the first cell becomes 0, 3, 4 and 0, 4, 1, both
      // clockwise from the front.
      mesh.indices.insert(mesh.indices.end(), {at, at + stride, at + stride + 1, at, at + stride + 1, at + 1});
    }
  }
}

// right and up reach from the centre to the edges, so they are half the face's size. Their order
// in the cross product decides the front: right +x and up +y give the normal -z.
void AddFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
  const Vec3 normal = glm::normalize(glm::cross(up, right));
  mesh.AddQuad({center - right - up, normal, {0, 1}}, {center - right + up, normal, {0, 0}},
               {center + right + up, normal, {1, 0}}, {center + right - up, normal, {1, 1}});
}

}  // namespace

MeshPtr Quad(Vec2 size) {
  auto mesh = std::make_shared<Mesh>();
  AddFace(*mesh, Vec3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0});
  return mesh;
}

MeshPtr Plane(Vec2 size, float cell) {
  auto mesh = std::make_shared<Mesh>();
  // A 5 by 3 plane with cell 2 gets 3 by 2 cells. The max leaves one cell even where the size is
  // 0.
  const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil(size / cell)), 1);
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 share = Vec2(column, row) / Vec2(cells);
      const Vec2 place = (share - 0.5f) * size;
      mesh->vertices.push_back({.position = {place.x, 0, place.y}, .uv = {share.x, 1 - share.y}});
    }
  }
  JoinGrid(*mesh, cells.x, cells.y);
  return mesh;
}

MeshPtr Box(Vec3 size) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 x{size.x / 2, 0, 0};
  const Vec3 y{0, size.y / 2, 0};
  const Vec3 z{0, 0, size.z / 2};
  // Turning right round along with the centre keeps the normals outward: at side -1 the first face
  // has right +x and normal -z.
  for (float side : {-1.0f, 1.0f}) {
    AddFace(*mesh, z * side, -x * side, y);
    AddFace(*mesh, x * side, z * side, y);
    AddFace(*mesh, y * side, x * side, z);
  }
  return mesh;
}

MeshPtr Sphere(float radius, int sides) {
  // A single ring would put both profile points on the axis and leave no volume.
  const int rings = std::max(2, sides / 2);
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = kHalfTurn * static_cast<float>(ring) / static_cast<float>(rings);
    profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  MeshPtr mesh = Lathe(profile, sides);
  // Lathe takes slopes from neighbouring points, which tilts the normals at the poles; these are
  // exact.
  for (Vertex& vertex : mesh->vertices) vertex.normal = vertex.position / radius;
  return mesh;
}

MeshPtr Cylinder(float radius, float height, int sides) {
  const float top = height / 2;
  const Vec2 profile[]{{0, -top}, {radius, -top}, {radius, -top}, {radius, top}, {radius, top}, {0, top}};
  return Lathe(profile, sides);
}

MeshPtr Cone(float radius, float height, int sides) {
  const float top = height / 2;
  const Vec2 profile[]{{0, -top}, {radius, -top}, {radius, -top}, {0, top}};
  return Lathe(profile, sides);
}

MeshPtr Lathe(std::span<const Vec2> profile, int sides) {
  auto mesh = std::make_shared<Mesh>();
  const int last = static_cast<int>(profile.size()) - 1;
  for (int ring = 0; ring <= last; ++ring) {
    const Vec2 point = profile[ring];
    // At a repeated point one neighbour is its own copy, so each copy takes the slope of its own
    // side. The cylinder's first (radius, -top) gets (radius, 0) and faces down; the second gets
    // (0, height) and faces outwards.
    const Vec2 along = profile[std::min(ring + 1, last)] - profile[std::max(ring - 1, 0)];
    const Vec2 outward = along == Vec2(0) ? Vec2(1, 0) : glm::normalize(Vec2(along.y, -along.x));
    // The last column lies on the first but has u = 1, so the picture doesn't run backwards across
    // the seam.
    for (int side = 0; side <= sides; ++side) {
      const Vec2 share = Vec2(side, ring) / Vec2(sides, last);
      const Vec2 round{std::cos(2 * kHalfTurn * share.x), std::sin(2 * kHalfTurn * share.x)};
      mesh->vertices.push_back({{point.x * round.x, point.y, point.x * round.y},
                                {outward.x * round.x, outward.y, outward.x * round.y},
                                {share.x, 1 - share.y}});
    }
  }
  JoinGrid(*mesh, sides, last);
  return mesh;
}

}  // namespace Pelmar::Engine::Shapes
