/*
 * Declares the tab and the types that tabs can have. The menu positions and animates a tab through
 * these methods, and `buttonType` links it to a screen.
 */
#pragma once

#include "engine/rx/Subject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "game/framework/Game.h"

namespace Pelmar::HomeScreen {

// A new value also needs a case in the home screen's ControllerOf and a place in the list that
// MenuActiveButtonSwitched goes through.
enum class ButtonType { Wheel, Characters, Mountains, Shop, Village };

/// One tab of the tab bar. Its width is a share of the bar's; times are in seconds.
class HomeScreenMenuButton : public Component {
 public:
  Stream<Ref<HomeScreenMenuButton>> ClickedObservable();

  void SetLook(float width, float iconScale, float iconY, float labelScale);
  // The delay comes before the duration: 0.2 after a delay of 0.1 ends at 0.3.
  void TweenWidth(float to, float duration, float delay);
  void TweenIconScale(float to, float duration, float delay);
  void TweenIconYPosition(float to, float duration, float delay);
  void TweenLabelScale(float to, float duration, float delay);
  void CancelAllTweens() { tweens.Clear(); }

  ButtonType buttonType = ButtonType::Mountains;
  Ref<Button> button;
  Ref<LayoutElement> layoutElement;
  Ref<UiImage> icon;
  Ref<Label> label;
  Ref<LayoutElement> delimiterLayoutElement;

 private:
  void SetWidth(float width);

  Bag tweens;
};

}  // namespace Pelmar::HomeScreen
