/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's; mind the
 * quaternions, as Bullet's constructor takes w last while `Quat` is filled with w first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace Pelmar::Engine::Sim {

inline btVector3 ToSim(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform ToSim(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToSim(position));
}
inline Vec3 FromSim(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromSim(const btQuaternion& rotation) { return {rotation.w(), rotation.x(), rotation.y(), rotation.z()}; }

}  // namespace Pelmar::Engine::Sim
