/*
 * Shows the icon, the label and both prices as plain numbers, and emits the tile itself when it is
 * clicked.
 */
#include "game/shop/screen/old/ShopItemViewOld.h"

namespace Pelmar::Shop {

Stream<Ref<ShopItemViewOld>> ShopItemViewOld::Clicked() {
  return interactableArea->Clicked().Select([self = Ref(this)] { return self; });
}

void ShopItemViewOld::Refresh() {
  icon->sprite = model.Icon;
  label->text = model.Label;
  coinsLabel->text = std::to_string(model.Coins);
  diamondsLabel->text = std::to_string(model.Diamons);
}

}  // namespace Pelmar::Shop
