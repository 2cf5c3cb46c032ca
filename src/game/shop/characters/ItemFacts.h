#pragma once

#include <array>

#include "game/shop/characters/views/CharactersItemView.h"
#include "game/store/ShopItem.h"

/// What the characters screen says about an item, worked out from the catalogue and the player's data.
namespace Pelmar::Characters {

enum class ItemType { Selected, Purchasable, Owned, Locked, ComingSoon, RewardItem, Unknown };

struct ItemStats {
  std::string ToString() const;

  float Speed = 0;
  float Turn = 0;
  float Boost = 0;
};

struct OwnedItemData {
  std::string ToString() const;

  /// Only good until the account is next loaded.
  const ServerItemLevelStats* ItemLevelStats = nullptr;
  int Level = 1;
  /// Cards, each counted from the first.
  int Quantity = 0;
  int CurrentLevelQuantityRequired = 0;
  int NextLevelQuantityRequired = 0;
  int ExpGained = 0;
  bool Max = true;
};

/// In the order of the screen.
constexpr std::array<ShopItemCategory, 6> GetCategories() {
  using enum ShopItemCategory;
  return {Characters, Gear, Headwear, Eyewear, Backpacks, Gloves};
}
/// Of one of those.
std::string GetCategoryName(ShopItemCategory category);

ItemType GetItemType(const ShopItem& item);
ItemRarity GetItemRarity(const std::string& shortCode);
SpritePtr GetItemImage(const std::string& shortCode);
/// An item that isn't owned is at the level at which its rarity starts.
int GetItemLevel(const std::string& shortCode, bool isOwned);
OwnedItemData GetOwnedItemData(const std::string& shortCode);
CardProgress GetOwnedItemProgress(const OwnedItemData& data);
CardProgress GetUnownedItemProgress(const std::string& shortCode);
ItemStats GetItemStats(const std::string& shortCode, bool isOwned);
/// The same as the fills of three bars.
ItemStats GetItemStatsProgress(const std::string& shortCode, bool isOwned);
/// In coins; 0 at the last level.
int GetUpgradeCost(int level, const ServerItemLevelStats& stats);
int GetUpgradeCost(const std::string& shortCode);

}  // namespace Pelmar::Characters
