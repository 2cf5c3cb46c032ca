/*
 * Builds tweens for scrolling and bobbing, and lays one rectangle over another. The scroll helpers
 * turn a place in the content into a normalised position and hand it to one shared function, which
 * clamps it and sets the time by the distance.
 */
#include "game/framework/ui/UiExtensions.h"

#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::Utils {
namespace {

using Tweens::Axis;

constexpr float kArrowRise = 5;

Tween ScrollAlong(ScrollView& scroll, Axis axis, float target, float speedFactor) {
  target = Math::Clamp01(target);
  // Going from 1 to 0.25 with a factor of 2 takes 0.75 * 2 = 1.5 seconds.
  const float seconds = std::abs(scroll.NormalizedPosition()[static_cast<int>(axis)] - target) * speedFactor;
  return Tweens::Scroll(scroll, axis, target, seconds);
}

/// How far the content can move; never 0, so that it can be divided by.
Vec2 Range(ScrollView& scroll) { return glm::max(scroll.content->Size() - scroll.Viewport().Size(), Vec2(1)); }

Vec2 InContent(ScrollView& scroll, Vec2 screenPoint) {
  return scroll.content->ScreenToLocal(screenPoint).value_or(Vec2(0));
}

}  // namespace

Tween ComponentUIExtensions::AnimateAsUpgradeAvailableArrow(Component& component, float duration) {
  GameObject& arrow = component.Object();
  return Tweens::LocalMove(arrow, Axis::Y, arrow.LocalPosition().y + kArrowRise, duration)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RectTransformExtensions::Align(RectTransform& rect, RectTransform& alignTo, bool alignSize) {
  RectTransform& parent = *Ref(rect.ParentRect());
  const std::array<Vec2, 4> corners = alignTo.WorldCorners();
  const Vec2 low = parent.ScreenToLocal(corners[0]).value_or(Vec2(0));
  const Vec2 high = parent.ScreenToLocal(corners[2]).value_or(Vec2(0));
  // The size must be set before the next line reads the rectangle's centre, which may depend on
  // it.
  if (alignSize) rect.SetSize(glm::abs(high - low));
  rect.Object().SetLocalPosition(Vec3((low + high) / 2.0f - rect.LocalRect().Center(), 0));
}

Tween ScrollRectExtensions::VectircalScrollTo(ScrollView& scroll, float target, float speedFactor) {
  return ScrollAlong(scroll, Axis::Y, target, speedFactor);
}

Tween ScrollRectExtensions::HorizontalScrollTo(ScrollView& scroll, float target, float speedFactor) {
  return ScrollAlong(scroll, Axis::X, target, speedFactor);
}

Tween ScrollRectExtensions::ScrollTo(ScrollView& scroll, RectTransform& row, float speedFactor) {
  // With content 1000 high in a viewport of 400 the range is 600, so a row 150 below the top gives
  // 1 - 150 / 600 = 0.75. Rows too near the end to reach the top give less than 0, which is
  // clamped.
  const float depth = scroll.content->LocalRect().max.y - InContent(scroll, row.WorldCorners()[1]).y;
  return VectircalScrollTo(scroll, 1 - depth / Range(scroll).y, speedFactor);
}

Tween ScrollRectExtensions::CenterOnHorizontally(ScrollView& scroll, RectTransform& item, float speedFactor) {
  // Both points are taken in the content's space, so the offset is in the same units as the range,
  // whatever the screen's scale.
  const float offset = InContent(scroll, item.ScreenRect().Center()).x - InContent(scroll, Screen::Size() / 2.0f).x;
  return HorizontalScrollTo(scroll, scroll.NormalizedPosition().x + offset / Range(scroll).x, speedFactor);
}

}  // namespace Pelmar::Utils
