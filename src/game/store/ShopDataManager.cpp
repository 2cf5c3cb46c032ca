/*
 * Keeps the catalogue that the backend sends, and counts the items that the player could upgrade.
 * A response replaces the whole catalogue, is announced to the screens, and then hands the gem
 * packs to IAPManager. One ShopItem pointer sits in the lookup by short code, in its category and
 * in the full list, so a change of its quantity shows in all three. Such a change, or one in the
 * player's item data, also makes the upgrade counts run again.
 */
#include "game/store/ShopDataManager.h"

#include "game/framework/BackendRequests.h"
#include "game/framework/utils/Extensions.h"
#include "game/shell/flows/Messages.h"
#include "game/state/IStateHolder.h"
#include "game/store/IAPManager.h"

namespace Pelmar::Core {
namespace {

// Past this wait, loading goes on just as it does when the store fails.
constexpr double kStorePatience = 5;

// The short code becomes the product's id, so IAPManager knows a gem pack by the same code as the
// catalogue. A good with neither store's id is left out.
std::vector<Services::Product> StoreProducts(const ServerVirtualGoods& gems) {
  std::vector<Services::Product> products;
  for (const ServerVirtualGood& good : gems.virtualGoods) {
    Services::Product product{.id = good.shortCode};
    if (!good.iosAppStoreProductId.empty()) product.storeIds["AppleAppStore"] = good.iosAppStoreProductId;
    if (!good.googlePlayProductId.empty()) product.storeIds["GooglePlay"] = good.googlePlayProductId;
    if (!product.storeIds.empty()) products.push_back(std::move(product));
  }
  return products;
}

/// At once, and whenever an upgrade among the items may have become possible or impossible.
Stream<> UpgradeSignals(const std::vector<ShopItemPtr>& among) {
  std::vector<Stream<>> signals{Rx::Return(), Player().ItemDataChanged().AsUnit()};
  for (const ShopItemPtr& item : among) signals.push_back(item->Quantity.Changes().AsUnit());
  return Rx::Merge(signals);
}

}  // namespace

Stream<> ShopDataManager::LoadShopData() {
  // The message goes out during the call here, before anyone subscribes to the returned stream.
  if (IsLoaded()) {
    Broker::Publish<ShopDataReceivedMessage>();
    return Rx::Return();
  }
  return AsRecord<ServerShopDataResponse>(SetBuildVersionAndDevice(LogEventRequest("V2_LIST_SHOP_EVT")))
      .SelectMany(
          [self = Ref(this)](const ServerShopDataResponse& response) { return self->ProcessShopData(response); });
}

Stream<> ShopDataManager::ProcessShopData(const ServerShopDataResponse& response) {
  // Old entries would otherwise win over new ones with the same short code, since AddCategory
  // keeps the first.
  ClearCache();
  AddCategory(response.Character, ShopItemCategory::Characters);
  AddCategory(response.Back, ShopItemCategory::Backpacks);
  AddCategory(response.Headwear, ShopItemCategory::Headwear);
  AddCategory(response.Eyewear, ShopItemCategory::Eyewear);
  AddCategory(response.Gear, ShopItemCategory::Gear);
  AddCategory(response.Gloves, ShopItemCategory::Gloves);
  AddCategory(response.Presents, ShopItemCategory::Presents);
  AddCategory(response.Gems, ShopItemCategory::Gems);
  AddCategory(response.Coins, ShopItemCategory::Coins);
  AddCategory(response.Lives, ShopItemCategory::Lives);
  // Has to follow the last AddCategory: the watch subscribes to the quantities of the items listed
  // at this moment.
  WatchUpgrades();
  Broker::Publish<ShopDataReceivedMessage>();
  // The game can do without a store: the shop then lists no gem packs.
  return IAPManager::Instance()
      .Initialize(StoreProducts(response.Gems))
      .Timeout(kStorePatience)
      .Catch([](const Error& error) {
        Logger::LogException("ShopDataManager", error);
        return Rx::Return();
      });
}

void ShopDataManager::AddCategory(const ServerVirtualGoods& section, ShopItemCategory category) {
  std::vector<ShopItemPtr>& list = categories[category];
  for (const ServerVirtualGood& good : section.virtualGoods) {
    // A good stays out only when it has neither an unlock level nor the purchasable mark: a level
    // of 5 keeps one that isn't purchasable.
    if (good.currency3Cost == 0 && !good.purchasable) continue;
    const auto [entry, isNew] = items.emplace(good.shortCode, ToShopItem(good, category));
    if (!isNew) {
      Logger::LogWarning(this, "skipped a second " + good.shortCode);
      continue;
    }
    list.push_back(entry->second);
    allShopItems.Add(entry->second);
  }
}

ShopItemPtr ShopDataManager::TryGetItem(const std::string& shortCode) const {
  return GetValueOrDefault(items, shortCode);
}

bool ShopDataManager::IsOwned(const std::string& shortCode) const {
  const ShopItemPtr item = TryGetItem(shortCode);
  return item && item->IsOwned;
}

void ShopDataManager::IncQuantity(const std::string& shortCode, int increment) {
  const ShopItemPtr item = TryGetItem(shortCode);
  if (!item) return;
  Logger::LogWarning(this, fmt::format("shopItem {} increment {}", item->Quantity.Value(), increment));
  // Owned first: whoever counts upgrades when the cards change has to see it.
  item->IsOwned = true;
  item->Quantity.Set(item->Quantity.Value() + increment);
}

std::vector<ShopItemPtr> ShopDataManager::GetCategory(ShopItemCategory category) const {
  return GetValueOrDefault(categories, category);
}

bool ShopDataManager::IsShopItemUpgradePossible(const ShopItem& item) const {
  const ServerItemLevelStats* stats = Player().FindStats(item.ShortCode);
  if (!item.IsOwned || !stats) return false;
  const int level = Player().GetItemData(item.ShortCode).Level;
  // The maximum is checked first, as there is no next level to look up beyond it. At level 2, with
  // a requiredTotal of 10 for level 3, 10 cards suffice and 9 don't.
  return !stats->rarityData.IsMaxLevel(level) && item.Quantity.Value() >= stats->rarityData[level + 1].requiredTotal;
}

int ShopDataManager::CountUpgrades(const std::vector<ShopItemPtr>& among) const {
  return static_cast<int>(std::count_if(among.begin(), among.end(),
                                        [this](const ShopItemPtr& item) { return IsShopItemUpgradePossible(*item); }));
}

// The stream keeps the list it was made with, so after a reload a screen has to ask for a new one.
// Counts of 2, 2 and 3 come out as 2 and 3.
Stream<int> ShopDataManager::GetCategoryUpdatesCount(ShopItemCategory category) {
  const std::vector<ShopItemPtr> list = GetCategory(category);
  return UpgradeSignals(list)
      .Select([self = Ref(this), list] { return self->CountUpgrades(list); })
      .DistinctUntilChanged();
}

const ReactiveProperty<int>& ShopDataManager::GetUpgradesCount() {
  if (!upgradesCount) {
    // Has to be filled before the call below: while it is empty, WatchUpgrades only clears the old
    // watch and returns.
    upgradesCount.emplace();
    WatchUpgrades();
  }
  return *upgradesCount;
}

void ShopDataManager::WatchUpgrades() {
  // Ends the previous subscriptions, so that a reload leaves a single watch, on the current items.
  upgradesWatch.Clear();
  if (!upgradesCount) return;
  UpgradeSignals(allShopItems.Items()).Throttle(0).Subscribe(upgradesWatch, [this] {
    // Without a state holder the property keeps its last count.
    if (StateHolderInstance::Instance()) upgradesCount->Set(CountUpgrades(allShopItems.Items()));
  });
}

void ShopDataManager::ClearCache() {
  items.clear();
  categories.clear();
  allShopItems.Clear();
  // With the lists now empty, this lets go of the removed items' quantities. A screen that still
  // holds such an item keeps it alive.
  WatchUpgrades();
}

}  // namespace Pelmar::Core
