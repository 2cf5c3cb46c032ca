#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/framework/Game.h"

namespace Pelmar::Shop {

/// A bubble beside an info icon, which a press anywhere closes.
class ShopInfoPopup : public Component {
 public:
  void Display(std::string message, RectTransform& alignTo);
  void Hide();

  Ref<Label> messageText;
  Ref<UiImage> background;
  Ref<RectTransform> popup;

 private:
  Bag pointerDownSubscription;
};

}  // namespace Pelmar::Shop
