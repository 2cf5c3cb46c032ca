#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Modifiers.h"
#include "game/menu/home/HomeScreenMenuButton.h"

namespace Pelmar::HomeScreen {

/// The highlight under the active tab: `mask` slides, and cuts `clippable`, which lies below it, to its rectangle.
struct BlueSnowMask : Component {
  Ref<RectMask> mask;
  Ref<UiImage> clippable;
};

/// The tab bar. It only marks a tab; the home screen shows that tab's screen.
class HomeScreenMenu : public Component {
 public:
  using Tab = Ref<HomeScreenMenuButton>;

  Stream<Tab> ButtonClickedObservable() const { return buttonClickedSubject; }
  /// At the end of a switch. A switch that another interrupts never ends.
  Stream<Tab> ActiveButtonSwitched() const { return activeButtonSwitched; }

  /// A tap on a tab: the menu's own stream hears of it first, then the broker.
  void MenuButtonClicked(const Tab& button);
  void SwitchActiveButton(const Tab& newActiveButton, float timeScale);
  /// Does nothing for a type without a button.
  void SwitchActiveButton(ButtonType buttonType, float timeScale);
  Tab GetMenuButton(ButtonType buttonType) const;
  void SetActiveButton(Tab button) { activeButton = std::move(button); }
  void AlignBlueSnowMask(float duration);
  void SetButtonActive(HomeScreenMenuButton& button) const;
  void SetButtonInactive(HomeScreenMenuButton& button) const;

  /// From the left.
  std::vector<Tab> menuButtons;
  Tab defaultActiveButton;
  float activeButtonWidth = 1.6f;
  float inactiveButtonWidth = 1;
  float activeButtonIconScale = 1.5f;
  float activeButtonIconOffset = 20;
  float transitionDuration = 0.5f;
  Ref<BlueSnowMask> blueSnowMask;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  Subject<Tab> buttonClickedSubject;
  Subject<Tab> activeButtonSwitched;
  Tab activeButton;
  Subscription activeButtonSwitchedSubscription;
  Tween highlightMove;
};

}  // namespace Pelmar::HomeScreen
