#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Shop {

struct ShopGemsItemModel {
  std::string Price, Name, Amount;
  bool Displayed = false;
};

/// An earlier tile for one fixed store product. No screen uses it.
class ShopGemsItemView : public AbstractView<ShopGemsItemModel> {
 public:
  Stream<Ref<ShopGemsItemView>> BuyClicked();
  const std::string& ProductID() const { return productID; }

  std::string productID;
  Ref<Label> nameText, gemsAmountText, priceText;
  Ref<Button> button;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::Shop
