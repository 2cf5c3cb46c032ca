#pragma once

#include <tiny_gltf.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/Math.h"

/// Reads a glTF file's arrays, trusting none of its numbers. Faults are thrown as std::runtime_error.
namespace Pelmar::Engine::Gltf {

template <typename T>
const T& ItemAt(const std::vector<T>& items, std::int64_t index) {
  if (index < 0 || index >= std::ssize(items)) throw std::runtime_error("it refers to something that it lacks");
  return items[index];
}

/// All components, one after the other.
std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessor);
/// Components that the accessor lacks are those of (0, 0, 0, 1).
std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor);
/// Numbers from the file's text; those that are missing are the fallback's.
Vec4 VectorOf(const std::vector<double>& numbers, Vec4 fallback);

/// glTF is right-handed and we are not: x is negated.
inline Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Vec4 MirroredRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
inline Mat4 Mirrored(const Mat4& matrix) {
  Mat4 mirror(1);
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

}  // namespace Pelmar::Engine::Gltf
