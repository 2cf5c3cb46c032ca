/*
 * Writes both prices into their labels on Awake; changing the fields afterwards doesn't update the
 * text.
 */
#include "game/shop/screen/old/ShopGiftItemView.h"

namespace Pelmar::Shop {

Stream<Ref<ShopGiftItemView>> ShopGiftItemView::BuyClicked() {
  return button->Clicked().Select([self = Ref(this)] { return self; });
}

void ShopGiftItemView::Awake() {
  coinsPriceText->text = std::to_string(coinsPrice);
  rubiesPriceText->text = std::to_string(gemsPrice);
}

}  // namespace Pelmar::Shop
