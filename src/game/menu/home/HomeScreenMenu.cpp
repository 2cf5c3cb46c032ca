/*
 * Keeps track of the active tab and animates the bar from one tab to the next. A tap is only
 * passed on through `buttonClickedSubject` and the broker; the bar moves when a listener calls
 * SwitchActiveButton. That method changes `activeButton` at once and announces it on
 * `activeButtonSwitched` when the transition's time is up.
 */
#include "game/menu/home/HomeScreenMenu.h"

#include <algorithm>

#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/flows/Messages.h"

namespace Pelmar::HomeScreen {

void HomeScreenMenu::OnEnable() {
  for (const Tab& button : menuButtons) {
    button->ClickedObservable().Subscribe(UntilDisabled(), [this](const Tab& clicked) { MenuButtonClicked(clicked); });
  }
}

void HomeScreenMenu::MenuButtonClicked(const Tab& button) {
  buttonClickedSubject.OnNext(button);
  Broker::Publish<MenuButtonClickedMessage>();
}

void HomeScreenMenu::Start() {
  activeButton = defaultActiveButton;
  for (const Tab& button : menuButtons) button == activeButton ? SetButtonActive(*button) : SetButtonInactive(*button);
  // AlignBlueSnowMask reads the bar's width, so it waits for the layout instead of running within
  // Start.
  Rx::AfterFrames().Subscribe(UntilDestroyed(), [this] { AlignBlueSnowMask(0); });
}

void HomeScreenMenu::SwitchActiveButton(const Tab& newActiveButton, float timeScale) {
  // Reads `activeButton` when it fires, not when the switch is requested.
  const auto announce = [this] { activeButtonSwitched.OnNext(activeButton); };
  if (newActiveButton == activeButton) {
    // The tab is already marked, but callers wait for an announcement, so one still follows, and
    // not before they can subscribe.
    Rx::AfterFrames().Subscribe(UntilDestroyed(), announce);
    return;
  }
  // Drops the announcement of a switch that is still under way, so only the newest one reports its
  // end.
  activeButtonSwitchedSubscription.Dispose();
  const float duration = transitionDuration * timeScale;
  // The transition has three equal parts: the old label shrinks, then widths and icons change,
  // then the new label grows. At the default 0.5 s each takes about 0.17 s.
  const float step = duration / 3;
  // There is no old tab if no default was set.
  if (const Tab old = std::exchange(activeButton, newActiveButton)) {
    old->CancelAllTweens();
    old->TweenLabelScale(0, step, 0);
    old->TweenWidth(inactiveButtonWidth, step, step);
    old->TweenIconYPosition(0, step, step);
    old->TweenIconScale(1, step, step);
  }
  activeButton->CancelAllTweens();
  activeButton->TweenWidth(activeButtonWidth, step, step);
  activeButton->TweenIconYPosition(activeButtonIconOffset, step, step);
  activeButton->TweenIconScale(activeButtonIconScale, step, step);
  activeButton->TweenLabelScale(1, step, 2 * step);
  // The highlight moves for two steps from now, so it arrives just as the widths reach their end.
  AlignBlueSnowMask(step);
  activeButtonSwitchedSubscription = Rx::Timer(duration).Subscribe(UntilDestroyed(), announce);
}

void HomeScreenMenu::SwitchActiveButton(ButtonType buttonType, float timeScale) {
  if (const Tab button = GetMenuButton(buttonType)) SwitchActiveButton(button, timeScale);
}

HomeScreenMenu::Tab HomeScreenMenu::GetMenuButton(ButtonType buttonType) const {
  for (const Tab& button : menuButtons) {
    if (button->buttonType == buttonType) return button;
  }
  return nullptr;
}

void HomeScreenMenu::AlignBlueSnowMask(float duration) {
  const auto index = std::find(menuButtons.begin(), menuButtons.end(), activeButton) - menuButtons.begin();
  // Counts each inactive tab as one share, which fits an `inactiveButtonWidth` of 1. Five tabs
  // make 1.6 + 4 = 5.6 shares, so in a bar 1120 wide the tab at index 2 starts at 2 / 5.6 * 1120 =
  // 400. These are the final widths, not those in mid-transition.
  const float shares = activeButtonWidth + static_cast<float>(menuButtons.size() - 1);
  const float left = static_cast<float>(index) / shares * RectTransform::Of(Object()).Size().x;
  highlightMove.Kill();
  highlightMove = Tweens::AnchoredMove(blueSnowMask->mask->Rectangle(), Tweens::Axis::X, left, 2 * duration)
                      .SetEase(Ease::InOutQuad);
}

void HomeScreenMenu::SetButtonActive(HomeScreenMenuButton& button) const {
  button.SetLook(activeButtonWidth, activeButtonIconScale, activeButtonIconOffset, 1);
}

void HomeScreenMenu::SetButtonInactive(HomeScreenMenuButton& button) const {
  // Has to match the values that SwitchActiveButton tweens the old tab to.
  button.SetLook(inactiveButtonWidth, 1, 0, 0);
}

}  // namespace Pelmar::HomeScreen
