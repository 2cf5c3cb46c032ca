#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/gestures/PanGesture.h"
#include "game/framework/Game.h"

namespace Pelmar::Utils {

inline namespace ComponentUIExtensions {
/// Bobs five units up and down for ever, `duration` seconds each way.
Tween AnimateAsUpgradeAvailableArrow(Component& component, float duration);
}  // namespace ComponentUIExtensions

inline namespace RectTransformExtensions {
/// Moves `rect` over `alignTo`, wherever in the interface that is.
void Align(RectTransform& rect, RectTransform& alignTo, bool alignSize);
}  // namespace RectTransformExtensions

/// Each takes `speedFactor` seconds for the whole range. Positions are normalised: 1 is the top, or the right.
inline namespace ScrollRectExtensions {
Tween VectircalScrollTo(ScrollView& scroll, float target, float speedFactor);
Tween HorizontalScrollTo(ScrollView& scroll, float target, float speedFactor);
/// Brings the top of a row to the top.
Tween ScrollTo(ScrollView& scroll, RectTransform& row, float speedFactor);
Tween CenterOnHorizontally(ScrollView& scroll, RectTransform& item, float speedFactor);
}  // namespace ScrollRectExtensions

inline namespace GestureRecognizerExtensions {
inline Stream<Ref<PanGesture>> StateUpdatedAsObservable(PanGesture& recognizer) { return recognizer.StateUpdated(); }
inline Vec2 GetStartFocus(const PanGesture& recognizer) { return recognizer.StartFocus(); }
inline Vec2 GetFocus(const PanGesture& recognizer) { return recognizer.Focus(); }
inline Vec2 GetDelta(const PanGesture& recognizer) { return recognizer.Delta(); }
}  // namespace GestureRecognizerExtensions

}  // namespace Pelmar::Utils
