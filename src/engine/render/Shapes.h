#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// Simple white meshes, centred on the origin. The bend moves only vertices, so long ones need many cells.
namespace Pelmar::Engine::Shapes {

/// Upright, facing -z, so that a camera looking down the slope sees its picture the right way round.
MeshPtr Quad(Vec2 size = {1, 1});
/// Lying flat, `size` along x and z, in cells no larger than `cell`. The picture's top is at +z.
MeshPtr Plane(Vec2 size, float cell = 2);
MeshPtr Box(Vec3 size = {1, 1, 1});
MeshPtr Sphere(float radius = 0.5f, int sides = 20);
MeshPtr Cylinder(float radius, float height, int sides = 16);
MeshPtr Cone(float radius, float height, int sides = 16);
/// Turns a profile of (radius, height) points, listed from the bottom up, round the y axis. A repeated point makes
/// a sharp edge.
MeshPtr Lathe(std::span<const Vec2> profile, int sides = 16);

}  // namespace Pelmar::Engine::Shapes
