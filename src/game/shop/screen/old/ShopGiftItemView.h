#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Game.h"

namespace Pelmar::Shop {

/// An earlier tile for a present with fixed prices. No screen uses it.
class ShopGiftItemView : public Component {
 public:
  Stream<Ref<ShopGiftItemView>> BuyClicked();
  const std::string& Name() const { return nameText->text; }
  void SetBuyButtonInteractable(bool interactable) { button->interactable = interactable; }

  std::string id;
  int coinsPrice = 0;
  int gemsPrice = 0;
  Ref<UiImage> image;
  Ref<Label> nameText, coinsPriceText, rubiesPriceText;
  Ref<Button> button;

 protected:
  void Awake() override;
};

}  // namespace Pelmar::Shop
