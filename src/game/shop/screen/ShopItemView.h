#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Shop {

/// The texts are markup.
struct ShopItemModel {
  std::string ShortCode;
  std::string Header;
  SpritePtr Image;
  std::string Amount;
  std::string Price;
};

/// One tile of the shop. A template has only the labels and the image that its kind needs.
class ShopItemView : public AbstractView<ShopItemModel> {
 public:
  using Model = ShopItemModel;
  using Pool = ObjectPool<ShopItemView>;

  Stream<Ref<ShopItemView>> Clicked();
  Vec3 GemsDestinationPosition() const { return gemsDestination->Position(); }

  Ref<Label> header, amount, price;
  Ref<UiImage> image;
  Ref<Button> clickArea;
  Ref<GameObject> gemsDestination;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::Shop
