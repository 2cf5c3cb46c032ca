#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"

namespace Pelmar::Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollView;
class UiImage;

/// Each starts from the value that it finds when it begins, and ends with the component.
namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(UiImage& image, float amount, float seconds);
Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);
/// Along x or y; the other stays free.
Tween AnchoredMove(RectTransform& rect, Axis axis, float to, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds);
/// To a normalised position along x or y.
Tween Scroll(ScrollView& view, Axis axis, float to, float seconds);

}  // namespace Tweens

}  // namespace Pelmar::Engine
