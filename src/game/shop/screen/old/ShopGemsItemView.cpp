/*
 * Shows name, amount and price, and switches the whole object on or off by the model's Displayed
 * flag.
 */
#include "game/shop/screen/old/ShopGemsItemView.h"

namespace Pelmar::Shop {

Stream<Ref<ShopGemsItemView>> ShopGemsItemView::BuyClicked() {
  return button->Clicked().Select([self = Ref(this)] { return self; });
}

void ShopGemsItemView::Refresh() {
  Object().SetActive(model.Displayed);
  nameText->text = model.Name;
  gemsAmountText->text = model.Amount;
  priceText->text = model.Price;
}

}  // namespace Pelmar::Shop
