/*
 * Fills a tile from its model and reports clicks with the tile itself.
 */
#include "game/shop/screen/ShopItemView.h"

namespace Pelmar::Shop {

Stream<Ref<ShopItemView>> ShopItemView::Clicked() {
  return clickArea->Clicked().Select([self = Ref(this)] { return self; });
}

void ShopItemView::Refresh() {
  Object().name = model.ShortCode;
  if (header) header->text = model.Header;
  if (price) price->text = model.Price;
  if (amount) amount->text = model.Amount;
  if (image) {
    image->sprite = model.Image;
    // Without a sprite the image is switched off, as for the tiles of lives.
    image->SetEnabled(model.Image != nullptr);
  }
}

}  // namespace Pelmar::Shop
