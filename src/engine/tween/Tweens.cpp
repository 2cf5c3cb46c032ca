/*
 * Builds transform tweens out of pairs of Transform getters and setters. Whole and OneAxis read
 * the start only when the tween begins, so a tween waiting in a sequence picks up where earlier
 * ones left the object. The callbacks hold the object by reference, which is why each tween is
 * tied to its destruction.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/GameObject.h"

namespace Pelmar::Engine::Tweens {
namespace {

template <class T>
Tween Whole(GameObject& object, T (Transform::*get)() const, void (Transform::*set)(T), T to, float seconds) {
  return Tween::To(
      object.UntilDestroyed(), [&object, get] { return (object.*get)(); },
      [&object, set](T value) { (object.*set)(value); }, to, seconds);
}

Tween OneAxis(GameObject& object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Axis axis, float to,
              float seconds) {
  const int index = static_cast<int>(axis);
  // Reads the vector anew for each write and changes one component, so tweens on X and Y can run
  // together; a vector kept from the start would undo the other's movement.
  const auto write = [=, &object](float value) {
    Vec3 whole = (object.*get)();
    whole[index] = value;
    (object.*set)(whole);
  };
  return Tween::To(object.UntilDestroyed(), [=, &object] { return (object.*get)()[index]; }, write, to, seconds);
}

}  // namespace

Tween Move(GameObject& object, Vec3 to, float seconds) {
  return Whole(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(GameObject& object, Vec3 to, float seconds) {
  return Whole(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Move(GameObject& object, Axis axis, float to, float seconds) {
  return OneAxis(object, &Transform::Position, &Transform::SetPosition, axis, to, seconds);
}

Tween LocalMove(GameObject& object, Axis axis, float to, float seconds) {
  return OneAxis(object, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, to, seconds);
}

Tween Scale(GameObject& object, Vec3 to, float seconds) {
  return Whole<Vec3>(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Scale(GameObject& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Rotate(GameObject& object, Quat to, float seconds) {
  return Whole(object, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween LocalRotate(GameObject& object, Quat to, float seconds) {
  return Whole(object, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween Spin(GameObject& object, Vec3 axis, float degrees, float seconds) {
  // Shared, because `begin` fills it in and the setter, a separate closure, reads it.
  const auto from = std::make_shared<Quat>();
  // Scales the angle rather than blending two rotations: 720 degrees pass 360 at half way, while a
  // blend towards the final rotation would not move, as it equals the first. Multiplying on the
  // right turns about the object's own axis.
  return Tween::Progress(
      object.UntilDestroyed(), seconds,
      [=, &object](float t) { object.SetLocalRotation(*from * Math::AngleAxis(degrees * t, axis)); },
      [from, &object] { *from = object.LocalRotation(); });
}

Tween Follow(GameObject& object, BezierPath path, float seconds, bool orient) {
  // The path moves into the closure and lives as long as it. No start is read, so the object goes
  // onto the path at once. Back and elastic eases pass t outside 0..1.
  return Tween::Progress(object.UntilDestroyed(), seconds, [&object, orient, along = std::move(path)](float t) {
    object.SetPosition(along.Point(t));
    if (orient) object.SetRotation(Math::LookRotation(along.Direction(t)));
  });
}

}  // namespace Pelmar::Engine::Tweens
