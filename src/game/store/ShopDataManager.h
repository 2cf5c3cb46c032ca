#pragma once

#include <map>

#include "engine/rx/ReactiveCollection.h"
#include "game/framework/Holders.h"
#include "game/store/ShopItem.h"

namespace Pelmar::Core {

/// The catalogue of everything that the backend sells or grants. It is loaded once; the screens keep it up to date.
class ShopDataManager : public BehaviourSingleton<ShopDataManager> {
 public:
  /// Asks the backend when subscribed, unless the catalogue is there.
  Stream<> LoadShopData();
  Stream<> ProcessShopData(const ServerShopDataResponse& response);
  bool IsLoaded() const { return !items.empty(); }

  /// Null for an unknown code.
  ShopItemPtr TryGetItem(const std::string& shortCode) const;
  bool IsOwned(const std::string& shortCode) const;
  /// Adds cards, and makes the item owned.
  void IncQuantity(const std::string& shortCode, int increment);
  /// In the backend's order; empty before the catalogue is loaded.
  std::vector<ShopItemPtr> GetCategory(ShopItemCategory category) const;

  bool IsShopItemUpgradePossible(const ShopItem& item) const;
  /// How many of a category's items have the cards for an upgrade: at once, and at every change.
  Stream<int> GetCategoryUpdatesCount(ShopItemCategory category);
  /// The same for the whole catalogue, recounted at most once a frame.
  const ReactiveProperty<int>& GetUpgradesCount();
  void ClearCache();

 private:
  void AddCategory(const ServerVirtualGoods& section, ShopItemCategory category);
  int CountUpgrades(const std::vector<ShopItemPtr>& among) const;
  void WatchUpgrades();

  std::map<std::string, ShopItemPtr> items;
  ReactiveCollection<ShopItemPtr> allShopItems;
  std::map<ShopItemCategory, std::vector<ShopItemPtr>> categories;
  std::optional<ReactiveProperty<int>> upgradesCount;
  Bag upgradesWatch;
};

}  // namespace Pelmar::Core
