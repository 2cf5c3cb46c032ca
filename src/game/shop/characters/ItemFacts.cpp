/*
 * Works out an item's state, level, card progress, stats and upgrade cost by joining the shop's
 * catalogue with the player's data. Nothing is cached here: each call looks the item up again, so
 * results follow the latest stored level and stage. Card totals count from the first card, and the
 * progress functions turn them into counts within the current level. Most lookups have a fallback
 * for an item without stats.
 */
#include "game/shop/characters/ItemFacts.h"

#include <fmt/format.h>

#include "game/shop/characters/CharactersShopExtensions.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Characters {

std::string ItemStats::ToString() const {
  return fmt::format("[ItemStats Speed: {:.2f}, Turn: {:.2f}, Boost: {:.2f}]", Speed, Turn, Boost);
}

std::string OwnedItemData::ToString() const {
  return fmt::format(
      "[OwnedItemData ItemLevelStats: {}, Level: {}, Quantity: {}, CurrentLevelQuantityRequired: {}, "
      "NextLevelQuantityRequired: {}, ExpGained: {}, Max: {}]",
      ItemLevelStats ? ItemLevelStats->ToString() : "", Level, Quantity, CurrentLevelQuantityRequired,
      NextLevelQuantityRequired, ExpGained, Max);
}

std::string GetCategoryName(ShopItemCategory category) {
  // In the order of the enum's values, not of GetCategories. A value past the end makes at() throw
  // std::out_of_range.
  constexpr std::array kNames = {"Characters", "Backpacks", "Headwear", "Eyewear", "Gear", "Gloves"};
  return kNames.at(static_cast<int>(category));
}

// The first match wins, so the order matters. An item that isn't owned, with Currency3Cost 8 and a
// player at level 5, is Locked even if it is Purchasable. One that is equipped without being owned
// can still come out as Selected.
ItemType GetItemType(const ShopItem& item) {
  const bool equipped = Player().IsItemEquiped(item.ShortCode);
  if (item.IsOwned) return equipped ? ItemType::Selected : ItemType::Owned;
  if (item.ComingSoon) return ItemType::ComingSoon;
  if (item.RewardItem) return ItemType::RewardItem;
  if (Player().Level.Value() < item.Currency3Cost) return ItemType::Locked;
  if (item.Purchasable) return equipped ? ItemType::Selected : ItemType::Purchasable;
  return ItemType::Unknown;
}

ItemRarity GetItemRarity(const std::string& shortCode) {
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  return stats ? std::clamp(stats->rarity, ItemRarity::Common, ItemRarity::Legendary) : ItemRarity::Common;
}

SpritePtr GetItemImage(const std::string& shortCode) { return Hub().Portrait(shortCode); }

int GetItemLevel(const std::string& shortCode, bool isOwned) {
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  // Without stats there is no starting level to read, so the player's stored level is used even
  // for an item that isn't owned.
  return isOwned || !stats ? Player().GetItemData(shortCode).Level : stats->rarityData.startAtLevel;
}

OwnedItemData GetOwnedItemData(const std::string& shortCode) {
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(shortCode);
  if (!stats || !item) return {};
  const int level = Player().GetItemData(shortCode).Level;
  const ServerLevelRarityData& rarity = stats->rarityData;
  const bool max = rarity.IsMaxLevel(level);
  // There is no level after the last, so level + 1 is looked up only below it; at the last level
  // an empty entry stands in.
  const ServerLevelRarityData::Level next = max ? ServerLevelRarityData::Level{} : rarity[level + 1];
  return {stats, level, item->Quantity.Value(), rarity[level].requiredTotal, next.requiredTotal, next.gainedXP, max};
}

// Subtracts the current level's total from both sides. With totals 4 and 10, 7 cards give "3/6", a
// value of 0.5 and blue; 12 cards give "8/6", a value of 1 and green.
CardProgress GetOwnedItemProgress(const OwnedItemData& data) {
  const std::string level = std::to_string(data.Level);
  if (data.Max) return {1, "Max", level, CardProgressColor::Yellow, false};
  const int have = data.Quantity - data.CurrentLevelQuantityRequired;
  const int need = data.NextLevelQuantityRequired - data.CurrentLevelQuantityRequired;
  const bool enough = have >= need;
  // Having enough sets exactly 1, which the popup compares against to animate its arrow, and skips
  // the division when both counts are 0.
  const float value = enough ? 1 : Math::Clamp01(static_cast<float>(have) / static_cast<float>(need));
  return {value, fmt::format("{}/{}", have, need), level, enough ? CardProgressColor::Green : CardProgressColor::Blue,
          true};
}

CardProgress GetUnownedItemProgress(const std::string& shortCode) {
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  const int need = stats ? stats->rarityData[stats->rarityData.startAtLevel].requiredTotal : 0;
  return {0, fmt::format("0/{}", need), "", CardProgressColor::Blue, true};
}

ItemStats GetItemStats(const std::string& shortCode, bool isOwned) {
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  if (!stats) return {};
  const ServerItemLevelStats::Level level = (*stats)[GetItemLevel(shortCode, isOwned)];
  const int index = Player().GetItemData(shortCode).Stage;
  // The stage is the stored one, whether or not the item is owned. An index past the item's stages
  // adds an empty stage's bonuses instead of reading out of range.
  const auto stage = index < std::ssize(stats->stages) ? stats->stages[index] : ServerItemLevelStats::Stage{};
  return {level.speedBonus + stage.speedBonus, level.rotationBonus + stage.turnBonus,
          level.boostBonus + stage.boostBonus};
}

ItemStats GetItemStatsProgress(const std::string& shortCode, bool isOwned) {
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(shortCode);
  const Constants::ItemBarBounds bounds = item ? Constants::BarBounds(item->Category) : Constants::FallbackBarBounds;
  const ItemStats stats = GetItemStats(shortCode, isOwned);
  return {GetProgress(bounds.Speed, stats.Speed), GetProgress(bounds.Turn, stats.Turn),
          GetProgress(bounds.Boost, stats.Boost)};
}

int GetUpgradeCost(int level, const ServerItemLevelStats& stats) {
  // The price of going from level to level + 1 is kept with the higher level.
  return stats.rarityData.IsMaxLevel(level) ? 0 : stats.rarityData[level + 1].upgradeCost;
}

int GetUpgradeCost(const std::string& shortCode) {
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  return stats ? GetUpgradeCost(Player().GetItemData(shortCode).Level, *stats) : 0;
}

}  // namespace Pelmar::Characters
