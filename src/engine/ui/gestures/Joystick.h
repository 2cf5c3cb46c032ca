#pragma once

#include "engine/ui/gestures/PanGesture.h"

namespace Pelmar::Engine {

/// An on-screen stick that comes to the finger: its object moves to where a touch lands in the parent's rectangle, and
/// the knob follows the finger from there. A CanvasGroup on its object shows it only while it is held.
class Joystick : public UiComponent {
 public:
  /// Lives on the parent object.
  PanGesture& Pan();
  /// The knob's deflection, at most 1 long.
  Vec2 Value() const { return value; }
  /// Each time the stick is grabbed or moves, and zero when it is let go.
  Stream<Vec2> Moved() { return moved; }

  /// Optional: a child, anchored in the centre.
  Ref<RectTransform> knob;
  /// How far the finger goes for a full deflection.
  float reach = 80;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow(const PanGesture& gesture);
  void Show(Vec2 deflection, bool held);

  Ref<PanGesture> pan;
  Vec2 value;
  Subject<Vec2> moved;
};

}  // namespace Pelmar::Engine
