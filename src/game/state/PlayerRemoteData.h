#pragma once

#include <array>
#include <map>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/framework/Constants.h"
#include "game/state/records/ServerItems.h"

namespace Pelmar::Core {

struct ItemData {
  static ItemData GetDefault(std::string shortCode) { return {std::move(shortCode), 1, 0}; }
  bool operator==(const ItemData&) const = default;
  std::size_t GetHashCode() const;
  std::string ToString() const;

  std::string ShortCode;
  /// From 1.
  int Level = 1;
  /// From 0.
  int Stage = 0;
};

/// A row of the player-level table.
struct PlayerLevel {
  int level = 0;
  int xp = 0;
  PELMAR_RECORD(level, xp)
};

/// The game's copy of what the backend owns. It never talks to the backend: the hub and the screens write into it
/// after their requests, and everything on screen watches it. An empty text stands for none.
class PlayerRemoteData {
 public:
  /// The summed bonuses of what is equipped.
  const ReactiveProperty<float>& MaxSpeed() const { return maxSpeed; }
  const ReactiveProperty<float>& TurnSpeed() const { return turnSpeed; }
  const ReactiveProperty<float>& BoostModifier() const { return boostModifier; }

  Stream<ItemData> ItemDataChanged() const { return itemDataChanged; }
  std::vector<ItemData> ItemDatas() const;
  /// Level 1 and stage 0 when the player has no record of it.
  ItemData GetItemData(const std::string& shortCode) const;
  /// Level and stage are clamped to the item's tables.
  void SetItemData(ItemData item);
  void SetItemData(const std::string& shortCode, int level, int stage) { SetItemData({shortCode, level, stage}); }
  void SetItemLevel(const std::string& shortCode, int level);
  void SetItemStage(const std::string& shortCode, int stage);
  /// Sets, and returns, the level at which an item of its rarity starts.
  int InitializeItemLevel(const std::string& shortCode);
  /// Null for an item without level statistics.
  const ServerItemLevelStats* FindStats(const std::string& shortCode) const;
  void ApplyPlayerLevelData(PlayerLevel playerLevel);

  /// The short code of the rider.
  const std::string& LastPlayedCharacter() const { return lastPlayedCharacter; }
  void SetLastPlayedCharacter(std::string shortCode);
  const std::string& Gear() const { return gear; }
  void SetGear(std::string shortCode);
  void SetEquippedAccessory(const std::string& slotName, std::string shortCode);
  std::string GetSlotContent(const std::string& slot) const;
  std::string HatSlotContent() const { return GetSlotContent(Constants::HatSlot); }
  std::string BackpackSlotContent() const { return GetSlotContent(Constants::BackpackSlot); }
  std::string GlassesSlotContent() const { return GetSlotContent(Constants::GlassesSlot); }
  std::string GlovesSlotContent() const { return GetSlotContent(Constants::GlovesSlot); }
  bool IsAccessoryEquipped(const std::string& shortCode) const;
  bool IsItemEquiped(const std::string& shortCode) const;

  /// Clears identity and progress markers; gems, lives, level and items stay.
  void ResetPlayerRemoteData();

  ReactiveProperty<std::string> ID;
  ReactiveProperty<std::string> Name;
  ReactiveProperty<int> Coins;
  ReactiveProperty<int> Gems;
  ReactiveProperty<float> BestDistance;
  ReactiveProperty<int> Lives;
  /// Seconds; -1 while lives are full.
  ReactiveProperty<int> NextLifeIn{-1};
  ReactiveProperty<int> NextGiftIn;
  ReactiveProperty<int> Level;
  ReactiveProperty<int> Exp;
  /// Rebuilt by every account load: keep no pointers into it.
  std::map<std::string, ServerItemLevelStats> ItemLevelStats;
  std::string FacebookID;
  ReactiveProperty<std::string> LastPlayedLevelShortCode;
  int best_distance_rank = 0;
  int social_distance_rank = 0;
  ReactiveProperty<bool> isFbAuthenticated;
  int WheelOfFortuneTickets = 0;
  int WheelOfFortuneSpinPrice = 0;
  bool OwnsAllSpinningWheelItems = false;

 private:
  std::array<std::string, 6> GetParamsInfluencers() const;
  void UpdateStats();

  ReactiveProperty<float> maxSpeed;
  ReactiveProperty<float> turnSpeed;
  ReactiveProperty<float> boostModifier;
  Subject<ItemData> itemDataChanged;
  std::string lastPlayedCharacter;
  std::string gear;
  std::map<std::string, ItemData> itemDatas;
  std::map<std::string, std::string> equippedAccessories;
};

}  // namespace Pelmar::Core
