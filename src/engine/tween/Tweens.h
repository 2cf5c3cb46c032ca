#pragma once

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace Pelmar::Engine {

class GameObject;

/// Tweens of an object's transform. Each starts from where the object is when it begins, and ends with the object;
/// add `.OwnedBy(...)` when a callback uses something that may go sooner.
namespace Tweens {

enum class Axis { X, Y, Z };

Tween Move(GameObject& object, Vec3 to, float seconds);
Tween LocalMove(GameObject& object, Vec3 to, float seconds);
/// The other two axes stay free.
Tween Move(GameObject& object, Axis axis, float to, float seconds);
Tween LocalMove(GameObject& object, Axis axis, float to, float seconds);
Tween Scale(GameObject& object, Vec3 to, float seconds);
Tween Scale(GameObject& object, float to, float seconds);
/// The shortest way.
Tween Rotate(GameObject& object, Quat to, float seconds);
Tween LocalRotate(GameObject& object, Quat to, float seconds);
/// About its own axis, by any number of turns.
Tween Spin(GameObject& object, Vec3 axis, float degrees, float seconds);
/// Along a path in world space, facing forward if `orient`.
Tween Follow(GameObject& object, BezierPath path, float seconds, bool orient = false);

}  // namespace Tweens
}  // namespace Pelmar::Engine
