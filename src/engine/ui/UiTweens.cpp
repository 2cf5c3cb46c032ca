/*
 * Builds tweens for interface properties, each from a getter, a setter, a target and a duration
 * given to Tween::To(). Plain fields share Field(), while values behind accessors have lambdas of
 * their own. The lambdas hold references, so each tween is bound to the life of the component it
 * writes to through UntilDestroyed().
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/ScrollView.h"

namespace Pelmar::Engine {

namespace Tweens {
namespace {

// `field` must live as long as `owner`, whose destruction is what ends the tween.
template <class T>
Tween Field(Component& owner, T& field, T to, float seconds) {
  return Tween::To(
      owner.UntilDestroyed(), [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween Fade(CanvasGroup& group, float alpha, float seconds) { return Field(group, group.alpha, alpha, seconds); }

Tween Fade(Graphic& graphic, float alpha, float seconds) { return Field(graphic, graphic.color.a, alpha, seconds); }

// Writes the whole colour, alpha included, so it competes with a Fade() running on the same
// graphic.
Tween Tint(Graphic& graphic, Color to, float seconds) { return Field(graphic, graphic.color, to, seconds); }

Tween Fill(UiImage& image, float amount, float seconds) { return Field(image, image.fillAmount, amount, seconds); }

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
  return Tween::To(
      rect.UntilDestroyed(), [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 value) { rect.SetAnchoredPosition(value); }, to, seconds);
}

Tween AnchoredMove(RectTransform& rect, Axis axis, float to, float seconds) {
  const int index = axis == Axis::X ? 0 : 1;
  // Reads the position afresh at each step, so that something else may move the other axis
  // meanwhile: writing 50 to x at (10, 20) gives (50, 20).
  const auto write = [&rect, index](float value) {
    Vec2 position = rect.AnchoredPosition();
    position[index] = value;
    rect.SetAnchoredPosition(position);
  };
  return Tween::To(
      rect.UntilDestroyed(), [&rect, index] { return rect.AnchoredPosition()[index]; }, write, to, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds) {
  return Tween::To(
      rect.UntilDestroyed(), [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); },
      to, seconds);
}

Tween Scroll(ScrollView& view, Axis axis, float to, float seconds) {
  // Chooses both the value read and the setter, which must agree on the axis.
  const bool sideways = axis == Axis::X;
  return Tween::To(
      view.UntilDestroyed(), [&view, sideways] { return view.NormalizedPosition()[sideways ? 0 : 1]; },
      [&view, sideways](float value) {
        sideways ? view.SetHorizontalPosition(value) : view.SetVerticalPosition(value);
      },
      to, seconds);
}

}  // namespace Tweens

}  // namespace Pelmar::Engine
