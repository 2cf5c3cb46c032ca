#pragma once

#include "engine/ui/controls/Button.h"
#include "game/framework/Holders.h"
#include "game/shop/screen/ShopView.h"

namespace Pelmar::Menu {

/// Says that coins, gems or lives are short, and offers the way to the shop. Outside the menu the caller has to go
/// there itself.
class NotEnoughPopup : public BehaviourSingleton<NotEnoughPopup> {
 public:
  enum class Result { Buy, Close };
  struct CurrencySettings {
    std::string Header;
    std::string Text;
    SpritePtr CurrencyImage;
    std::string ButtonText;
    Shop::ShopView::SectionType ShopSection{};
  };

  /// The result comes at every tap from now on, in later displays too: take the first.
  Stream<Result> Display(const CurrencySettings& settings);
  Stream<Result> DisplayForCoins() { return Display(coinsSettings); }
  Stream<Result> DisplayForGems() { return Display(gemsSettings); }
  Stream<Result> DisplayForMissingLives() { return Display(missingLivesSettings); }
  Stream<Result> DisplayForExtraLives() { return Display(extraLivesSettings); }
  void Hide();
  void OnCloseClicked() { Hide(); }

  Ref<GameObject> canvas;
  Ref<Button> buyButton, closeButton;
  Ref<Label> header, text, buttonText;
  Ref<UiImage> currencyImage;
  CurrencySettings coinsSettings, gemsSettings, missingLivesSettings, extraLivesSettings;

 private:
  void OnBuyClicked(Shop::ShopView::SectionType section);

  Bag disposables;
};

}  // namespace Pelmar::Menu
