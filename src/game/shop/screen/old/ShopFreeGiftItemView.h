#pragma once

#include "game/shop/screen/old/ShopGiftItemView.h"

namespace Pelmar::Shop {

/// Adds a countdown to the ShopGiftItemView on its object. No screen uses it.
class ShopFreeGiftItemView : public Component {
 public:
  void SetTimerText(std::string text) { timerText->text = std::move(text); }
  void SetBuyButtonInteractable(bool interactable);

  Ref<Label> timerText;
};

}  // namespace Pelmar::Shop
