/*
 * Places the bubble at the icon, fades it in and out, and closes it on a press of the background.
 */
#include "game/shop/screen/ShopInfoPopup.h"

#include "game/framework/ui/CanvasGroupFader.h"

namespace Pelmar::Shop {

void ShopInfoPopup::Display(std::string message, RectTransform& alignTo) {
  pointerDownSubscription.Clear();
  // Presses count only once the fade-in has completed; clearing the bag before then also cancels
  // this step.
  FadeIn(*this).WhenCompleted(pointerDownSubscription, [this] {
    background->Events().Pressed().Subscribe(pointerDownSubscription, [this] { Hide(); });
  });
  background->Rectangle().SetAnchoredPosition({0, 0});
  popup->Object().SetPosition(alignTo.Object().Position());
  messageText->text = std::move(message);
}

void ShopInfoPopup::Hide() {
  pointerDownSubscription.Clear();
  FadeOut(*this);
}

}  // namespace Pelmar::Shop
