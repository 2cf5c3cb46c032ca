/*
 * Shows a gem pack and, on a click, emits the model that the tile holds at that moment.
 */
#include "game/shop/screen/old/GemsPackView.h"

namespace Pelmar::Shop {

Stream<GemsPackModel> GemsPackView::BuyClicked() {
  return buyButton->Clicked().Select([self = Ref(this)] { return self->model; });
}

void GemsPackView::Refresh() {
  icon->sprite = model.Icon;
  title->text = model.Title;
  price->text = model.Price;
}

}  // namespace Pelmar::Shop
