#pragma once

#include <map>

#include "engine/ui/controls/ScrollView.h"
#include "game/shop/screen/ShopItemView.h"

namespace Pelmar::Shop {

enum class ShopSectionType { DailyDeals, Presents, Gems, Coins, Lives };

struct ShopSectionModel {
  ShopSectionType Type{};
  std::vector<ShopItemView::Model> Items;
  bool Display = false;
};

struct ShopModel {
  Stream<bool> FreeGiftAvailable;
  std::vector<ShopSectionModel> Sections;
};

/// The shop's list: sections of tiles under their headers, and the free gift.
class ShopView : public AbstractView<ShopModel> {
 public:
  using Model = ShopModel;
  using SectionModel = ShopSectionModel;
  using SectionType = ShopSectionType;
  struct Section {
    SectionType type{};
    Ref<RectTransform> header;
    Ref<GameObject> container;
    Template<ShopItemView> itemTemplate;
  };

  /// Of the tiles that are there now.
  Stream<Ref<ShopItemView>> SectionClickedAsObservable(SectionType type);
  Stream<> FreeGiftClicked() { return freeGiftItem->Clicked().AsUnit(); }
  /// Null when the section has no such tile.
  Ref<ShopItemView> GetItemView(SectionType type, const std::string& shortCode);
  void ScrollTo(SectionType type);
  void ScrollToTop(float speedFactor);
  void Refresh() override;

  Ref<ShopItemView> freeGiftItem;
  Ref<ScrollView> scrollRect;
  std::vector<Section> sections;

 private:
  const Section& SectionOf(SectionType type) const;
  ShopItemView::Pool& PoolOf(SectionType type);

  std::map<SectionType, ShopItemView::Pool> pools;
  Bag scrolling;
};

}  // namespace Pelmar::Shop
