#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::FortuneWheel {

class FortuneWheelMonstersView;

struct FortuneWheelPopupModel {
  SpritePtr Sprite;
  std::string ShortCode, Title, Description;
};

/// Offers the item that the wheel gave: after some suspense its picture bursts out, and a panel slides up under it.
class FortuneWheelPopupView : public AbstractView<FortuneWheelPopupModel> {
 public:
  using Model = FortuneWheelPopupModel;
  /// Seconds after Display.
  static constexpr float kPortraitAt = 3;

  void Display();
  void Hide();
  Stream<> SelectClicked() { return selectButton->Clicked(); }
  Stream<> CloseClicked() { return closeButton->Clicked(); }

  Ref<Button> closeButton, selectButton;
  Ref<GameObject> portrait;
  Ref<UiImage> image;
  Ref<Label> title, description;
  Ref<FortuneWheelMonstersView> monstersView;
  Ref<GameObject> canvas;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::FortuneWheel
