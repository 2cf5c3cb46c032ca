/*
 * Changes the look of one tab, either at once through SetLook or over time through the Tween
 * methods. Width, icon and label have separate tweens, each with its own delay, so the menu can
 * stage them one after another.
 */
#include "game/menu/home/HomeScreenMenuButton.h"

#include "engine/tween/Tweens.h"

namespace Pelmar::HomeScreen {

Stream<Ref<HomeScreenMenuButton>> HomeScreenMenuButton::ClickedObservable() {
  // Emits the tab itself, so one handler can serve all the tabs of the bar.
  return button->Clicked().Select([self = Ref(this)] { return self; });
}

void HomeScreenMenuButton::SetLook(float width, float iconScale, float iconY, float labelScale) {
  SetWidth(width);
  icon->Object().SetLocalScale(iconScale);
  icon->Rectangle().SetAnchoredPosition({0, iconY});
  label->Object().SetLocalScale(labelScale);
}

void HomeScreenMenuButton::TweenWidth(float to, float duration, float delay) {
  // An unset flexible width counts as 1, which gives the tween a number to start from.
  const auto get = [this] { return layoutElement->flexibleWidth.value_or(1); };
  const auto set = [this](float width) { SetWidth(width); };
  Tween::To(tweens, get, set, to, duration).SetDelay(delay).OwnedBy(UntilDestroyed());
}

void HomeScreenMenuButton::TweenIconScale(float to, float duration, float delay) {
  Tweens::Scale(icon->Object(), to, duration).SetDelay(delay).OwnedBy(tweens);
}

void HomeScreenMenuButton::TweenIconYPosition(float to, float duration, float delay) {
  Tweens::LocalMove(icon->Object(), Tweens::Axis::Y, to, duration).SetDelay(delay).OwnedBy(tweens);
}

void HomeScreenMenuButton::TweenLabelScale(float to, float duration, float delay) {
  Tweens::Scale(label->Object(), to, duration).SetDelay(delay).OwnedBy(tweens);
}

void HomeScreenMenuButton::SetWidth(float width) {
  // The delimiter takes the same share as the tab, at every step of a tween too, so the two rows
  // stay aligned.
  layoutElement->flexibleWidth = delimiterLayoutElement->flexibleWidth = width;
}

}  // namespace Pelmar::HomeScreen
