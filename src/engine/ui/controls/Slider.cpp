/*
 * Maps a touch along the track to a value, and the value back to anchors. OnDrag feeds SetValue,
 * which notifies of changes; Arrange later reads the stored value, so the graphics also follow
 * silent changes.
 */
#include "engine/ui/controls/Slider.h"

namespace Pelmar::Engine {
namespace {

void AnchorAcross(RectTransform& rect, float left, float right) {
  // Leaves the rectangle untouched when its anchors already fit.
  if (rect.AnchorMin().x == left && rect.AnchorMax().x == right) return;
  rect.SetAnchors({left, rect.AnchorMin().y}, {right, rect.AnchorMax().y});
}

}  // namespace

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotice(wanted);
  if (value != before) changed.OnNext(value);
}

void Slider::SetValueWithoutNotice(float wanted) {
  if (std::isnan(wanted)) return;
  // Unlike std::clamp, this accepts a minValue above maxValue, and then yields minValue.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
}

void Slider::OnPointerDown(const Touch& touch) {
  Control::OnPointerDown(touch);
  // A press alone moves the value to the finger, before any drag.
  OnDrag(touch);
}

void Slider::OnDrag(const Touch& touch) {
  if (!IsResponsive()) return;
  RectTransform& track = handle && handle->ParentRect() ? *handle->ParentRect() : Rectangle();
  if (const std::optional<Vec2> local = track.ScreenToLocal(touch.position)) {
    SetValue(std::lerp(minValue, maxValue, track.LocalRect().FractionOf(*local).x));
  }
}

void Slider::Arrange(int axis) {
  if (axis != 0) return;
  // Clamped again, since the public limits may have changed after the value was stored.
  const float part = maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
  if (fill) AnchorAcross(*fill, 0, part);
  if (handle) AnchorAcross(*handle, part, part);
}

}  // namespace Pelmar::Engine
