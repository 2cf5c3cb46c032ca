/*
 * Shows a shortage message and reports the answer. The popup's own button handlers live in
 * `disposables`, which Display and Hide empty, while the returned stream hangs on the buttons
 * themselves and isn't ended by Hide.
 */
#include "game/shop/popups/NotEnoughPopup.h"

#include "game/framework/ui/CanvasGroupFader.h"
#include "game/menu/home/HomeScreenController.h"

namespace Pelmar::Menu {

Stream<NotEnoughPopup::Result> NotEnoughPopup::Display(const CurrencySettings& settings) {
  // Otherwise a second Display without a Hide would leave the earlier buy handler, with its own
  // section, in place.
  disposables.Clear();
  FadeIn(*canvas);
  header->text = settings.Header;
  text->text = settings.Text;
  currencyImage->sprite = settings.CurrencyImage;
  buttonText->text = settings.ButtonText;
  buyButton->Clicked().Subscribe(disposables, [this, section = settings.ShopSection] { OnBuyClicked(section); });
  closeButton->Clicked().Subscribe(disposables, [this] { Hide(); });
  return buyButton->Clicked().Select([] { return Result::Buy; }).Merge(closeButton->Clicked().Select([] {
    return Result::Close;
  }));
}

void NotEnoughPopup::Hide() {
  disposables.Clear();
  FadeOut(*canvas);
}

void NotEnoughPopup::OnBuyClicked(Shop::ShopView::SectionType section) {
  if (const auto home = HomeScreen::HomeScreenController::Instance()) home->OpenShopAt(section);
  Hide();
}

}  // namespace Pelmar::Menu
