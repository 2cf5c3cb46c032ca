#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Shop {

struct GemsPackModel {
  std::string ShortCode;
  SpritePtr Icon;
  std::string Title, Price;
};

/// An earlier tile for a gem pack. No screen uses it.
class GemsPackView : public AbstractView<GemsPackModel> {
 public:
  Stream<GemsPackModel> BuyClicked();

  Ref<UiImage> icon;
  Ref<Label> title, price;
  Ref<Button> buyButton;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::Shop
