/*
 * Passes the button's state on to the ShopGiftItemView that must sit on the same object.
 */
#include "game/shop/screen/old/ShopFreeGiftItemView.h"

#include "engine/scene/GameObject.h"

namespace Pelmar::Shop {

void ShopFreeGiftItemView::SetBuyButtonInteractable(bool interactable) {
  Ref(Object().Get<ShopGiftItemView>())->SetBuyButtonInteractable(interactable);
}

}  // namespace Pelmar::Shop
