#pragma once

#include <memory>

#include "base/JsonRecord.h"
#include "game/framework/GameTypes.h"

/// What the backend says about items and the shop. Field names are the keys of its replies.
namespace Pelmar::Core::inline ServerStructures {

struct ServerLevelRarityData {
  struct Level {
    int level = 0;
    /// Cards needed, in all, to reach this level.
    int requiredTotal = 0;
    int upgradeCost = 0;
    int gainedXP = 0;
    PELMAR_RECORD(level, requiredTotal, upgradeCost, gainedXP)
  };

  /// Indexed by the level itself, clamped; all zero without a table.
  Level operator[](int level) const;
  bool IsMaxLevel(int level) const { return level >= static_cast<int>(levels.size()) - 1; }
  std::string ToString() const;

  std::vector<Level> levels;
  ItemRarity rarity = ItemRarity::Common;
  int startAtLevel = 0;
  PELMAR_RECORD(levels, rarity, startAtLevel)
};

struct ServerItemLevelStats {
  struct Level {
    std::string ToString() const;

    float speedBonus = 0;
    float rotationBonus = 0;
    float boostBonus = 0;
    PELMAR_RECORD(speedBonus, rotationBonus, boostBonus)
  };
  struct Stage {
    std::string ToString() const;

    int minLevel = 0;
    float speedBonus = 0;
    float turnBonus = 0;
    float boostBonus = 0;
    PELMAR_RECORD(minLevel, speedBonus, turnBonus, boostBonus)
  };

  /// Levels count from 1, clamped; all zero without a table.
  Level operator[](int level) const;
  std::string ToString() const;

  std::vector<Level> levels;
  std::string shortcode;
  ItemRarity rarity = ItemRarity::Common;
  /// Linked by the account load. When the backend sends none it stays this one: level 1, and no upgrade.
  ServerLevelRarityData rarityData{.startAtLevel = 1};
  std::vector<Stage> stages;
  PELMAR_RECORD(levels, shortcode, rarity, stages)
};

struct ServerEquipmentSlot {
  std::string ToString() const;

  std::string shortcode;
  int stage = 0;
  PELMAR_RECORD(shortcode, stage)
};

struct ServerPlayerEquipment {
  std::vector<ServerEquipmentSlot> Slots() const {
    return {Character, Hatslot, GlassesSlot, BackpackSlot, GlovesSlot, GearSlot};
  }
  std::string ToString() const;

  ServerEquipmentSlot Character, Hatslot, GlassesSlot, BackpackSlot, GlovesSlot, GearSlot;
  PELMAR_RECORD(Character, Hatslot, GlassesSlot, BackpackSlot, GlovesSlot, GearSlot)
};

enum class ServerShopLivesDataType { plus, infinite };

struct ServerShopLivesData {
  ServerShopLivesDataType type = ServerShopLivesDataType::plus;
  /// Lives, or days of unlimited ones.
  int amount = 0;
  PELMAR_RECORD(type, amount)
};

struct ServerVirtualGood {
  std::string ToString() const;

  int currency1Cost = 0;
  int currency2Cost = 0;
  int currency3Cost = 0;
  std::string description;
  bool disabled = false;
  std::string googlePlayProductId;
  std::string iosAppStoreProductId;
  int maxQuantity = 0;
  std::string name;
  std::string shortCode;
  int quantity = 0;
  bool isOwned = false;
  bool purchasable = false;
  bool rewardItem = false;
  bool onSale = false;
  bool comingSoon = false;
  ServerShopLivesData livesData;
  PELMAR_RECORD(currency1Cost, currency2Cost, currency3Cost, description, disabled, googlePlayProductId,
                iosAppStoreProductId, maxQuantity, name, shortCode, quantity, isOwned, purchasable, rewardItem, onSale,
                comingSoon, livesData)
};

struct ServerVirtualGoods {
  std::vector<ServerVirtualGood> virtualGoods;
  PELMAR_RECORD(virtualGoods)
};

struct ServerShopDataResponse {
  ServerVirtualGoods Character, Gloves, Gems, Coins, Headwear, Lives, Back, Presents, Gear, Eyewear;
  PELMAR_RECORD(Character, Gloves, Gems, Coins, Headwear, Lives, Back, Presents, Gear, Eyewear)
};

}  // namespace Pelmar::Core::inline ServerStructures
