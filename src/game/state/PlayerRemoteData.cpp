/*
 * Keeps the player's items and equipment, and derives the three ride stats from them. Item changes
 * go through `SetItemData`, which limits the values, stores them and notifies; changes of
 * equipment, or to an item being worn, lead to `UpdateStats`. That sums the bonuses of the worn
 * items from `ItemLevelStats`, so both the limits and the stats depend on that table being filled
 * first.
 */
#include "game/state/PlayerRemoteData.h"

#include <algorithm>

#include "game/framework/utils/Extensions.h"
#include "game/framework/utils/HashFields.h"

namespace Pelmar::Core {

std::size_t ItemData::GetHashCode() const { return HashFields(ShortCode, Level, Stage); }

std::string ItemData::ToString() const {
  return fmt::format("[ItemData ShortCode: {0}, Level: {1}, Stage: {2}]", ShortCode, Level, Stage);
}

std::vector<ItemData> PlayerRemoteData::ItemDatas() const {
  std::vector<ItemData> all;
  all.reserve(itemDatas.size());
  for (const auto& [shortCode, item] : itemDatas) all.push_back(item);
  return all;
}

// An unknown item gives a default record, which isn't stored.
ItemData PlayerRemoteData::GetItemData(const std::string& shortCode) const {
  const auto found = itemDatas.find(shortCode);
  return found == itemDatas.end() ? ItemData::GetDefault(shortCode) : found->second;
}

void PlayerRemoteData::SetItemData(ItemData item) {
  if (const ServerItemLevelStats* stats = FindStats(item.ShortCode)) {
    const auto lastIndex = [](const auto& table) { return static_cast<int>(table.size()) - 1; };
    // The last index is the highest level: a table of 11 entries allows level 10. An empty table
    // sets no limit, nor does an item without stats.
    if (!stats->rarityData.levels.empty()) item.Level = std::min(item.Level, lastIndex(stats->rarityData.levels));
    if (!stats->stages.empty()) item.Stage = std::min(item.Stage, lastIndex(stats->stages));
  }
  // Comes after the upper limit, so the level is at least 1 even when the table has a single
  // entry.
  item.Level = std::max(item.Level, 1);
  item.Stage = std::max(item.Stage, 0);

  const auto [stored, isNew] = itemDatas.try_emplace(item.ShortCode, item);
  // The new value is stored either way, but an equal one ends here without a notification. An item
  // seen for the first time is announced even if it equals the default.
  if (!isNew && std::exchange(stored->second, item) == item) return;
  // The stats come before the notification, so its listeners already read the new speeds.
  if (IsItemEquiped(item.ShortCode)) UpdateStats();
  itemDataChanged.OnNext(item);
}

void PlayerRemoteData::SetItemLevel(const std::string& shortCode, int level) {
  SetItemData(shortCode, level, GetItemData(shortCode).Stage);
}

void PlayerRemoteData::SetItemStage(const std::string& shortCode, int stage) {
  SetItemData(shortCode, GetItemData(shortCode).Level, stage);
}

// Returns the level as stored, which may differ from `startAtLevel` once the limits have been
// applied.
int PlayerRemoteData::InitializeItemLevel(const std::string& shortCode) {
  const ServerItemLevelStats* stats = FindStats(shortCode);
  SetItemLevel(shortCode, stats ? stats->rarityData.startAtLevel : 1);
  return GetItemData(shortCode).Level;
}

const ServerItemLevelStats* PlayerRemoteData::FindStats(const std::string& shortCode) const {
  const auto found = ItemLevelStats.find(shortCode);
  return found == ItemLevelStats.end() ? nullptr : &found->second;
}

void PlayerRemoteData::ApplyPlayerLevelData(PlayerLevel playerLevel) {
  Level.Set(playerLevel.level);
  Exp.Set(playerLevel.xp);
}

void PlayerRemoteData::SetLastPlayedCharacter(std::string shortCode) {
  lastPlayedCharacter = std::move(shortCode);
  UpdateStats();
}

void PlayerRemoteData::SetGear(std::string shortCode) {
  gear = std::move(shortCode);
  UpdateStats();
}

void PlayerRemoteData::SetEquippedAccessory(const std::string& slotName, std::string shortCode) {
  equippedAccessories[slotName] = std::move(shortCode);
  UpdateStats();
}

// The character and the gear have their own fields; other slot names are looked up among the
// accessories.
std::string PlayerRemoteData::GetSlotContent(const std::string& slot) const {
  if (slot == Constants::CharacterSlot) return lastPlayedCharacter;
  return slot == Constants::GearSlot ? gear : GetValueOrDefault(equippedAccessories, slot);
}

bool PlayerRemoteData::IsAccessoryEquipped(const std::string& shortCode) const {
  return IndexOf(equippedAccessories, [&](const auto& slot) { return slot.second == shortCode; }) >= 0;
}

bool PlayerRemoteData::IsItemEquiped(const std::string& shortCode) const {
  // An empty code has to be refused, as it would match a character or gear that isn't set.
  return !shortCode.empty() &&
         (shortCode == lastPlayedCharacter || shortCode == gear || IsAccessoryEquipped(shortCode));
}

void PlayerRemoteData::ResetPlayerRemoteData() {
  ID.Set({});
  Name.Set({});
  LastPlayedLevelShortCode.Set({});
  FacebookID.clear();
  lastPlayedCharacter.clear();
  BestDistance.Set(0);
  best_distance_rank = social_distance_rank = 0;
  Coins.Set(0);
  isFbAuthenticated.Set(false);
  OwnsAllSpinningWheelItems = false;
  WheelOfFortuneTickets = WheelOfFortuneSpinPrice = 0;
}

std::array<std::string, 6> PlayerRemoteData::GetParamsInfluencers() const {
  return {lastPlayedCharacter, gear, HatSlotContent(), BackpackSlotContent(), GlassesSlotContent(),
          GlovesSlotContent()};
}

// Starts from zero each time, so nothing of an item taken off remains. If the character gives 2
// speed for its level and 1 for its stage, and the gear gives 0.5 for its level alone, `maxSpeed`
// becomes 3.5.
void PlayerRemoteData::UpdateStats() {
  Vec3 sums;
  for (const std::string& shortCode : GetParamsInfluencers()) {
    const ServerItemLevelStats* stats = FindStats(shortCode);
    if (!stats || shortCode.empty() || shortCode == Constants::EMPTY) continue;
    const ItemData item = GetItemData(shortCode);
    const ServerItemLevelStats::Level level = (*stats)[item.Level];
    sums += Vec3(level.speedBonus, level.rotationBonus, level.boostBonus);
    // An item may have no stages, or have been stored before its stats were known. It then keeps
    // its level bonus and gets none for the stage.
    if (item.Stage >= std::ssize(stats->stages)) continue;
    const ServerItemLevelStats::Stage& stage = stats->stages[item.Stage];
    sums += Vec3(stage.speedBonus, stage.turnBonus, stage.boostBonus);
  }
  maxSpeed.Set(sums.x);
  turnSpeed.Set(sums.y);
  boostModifier.Set(sums.z);
}

}  // namespace Pelmar::Core
