// The records' one-line forms for logs.
#include <fmt/format.h>

#include "engine/assets/Url.h"
#include "game/state/records/ServerItems.h"
#include "game/state/records/ServerLeaderboards.h"
#include "game/state/records/ServerMap.h"

namespace Pelmar::Core::inline ServerStructures {

// Calls ToString on the two inner records, so their bracketed texts sit inside this one. An empty
// unlockedLevel leaves nothing after its label.
std::string ServerEndRewards::ToString() const {
  return fmt::format("[ServerEndRewards StarsReward: {0}, PathReward: {1}, UnlockedLevel: {2}, ExtraCoins: {3}]",
                     starsReward.ToString(), pathReward.ToString(), unlockedLevel, extraCoins);
}

// The mode is cast because fmt has no built-in formatting for a scoped enum. Logs therefore show
// its position, for example 2 for Objectives.
std::string ServerEndScreenModeData::ToString() const {
  return fmt::format("[ServerEndScreenModeData Stars: {0}, Mode: {1}, Explanation: {2}]", stars, static_cast<int>(mode),
                     explanation);
}

std::string ServerEquipmentSlot::ToString() const {
  return fmt::format("[ServerEquipmentSlot Shortcode: {0}, Stage: {1}]", shortcode, stage);
}

// The tag in the text is ItemLevelStats, without the type's prefix, so search logs for that. The
// levels table behind operator[] isn't printed.
std::string ServerItemLevelStats::ToString() const {
  return fmt::format("[ItemLevelStats Shortcode: {0}, Rarity: {1}]", shortcode, NameOf(rarity));
}

std::string ServerItemLevelStats::Level::ToString() const {
  return fmt::format("[ItemLevelStats.Level SpeedBonus: {0}, RotationBonus: {1}, BoostBonus: {2}]", speedBonus,
                     rotationBonus, boostBonus);
}

std::string ServerItemLevelStats::Stage::ToString() const {
  return fmt::format("[ItemLevelStats.Stage MinLevel: {0}, SpeedBonus: {1}, TurnBonus: {2}, BoostBonus: {3}]", minLevel,
                     speedBonus, turnBonus, boostBonus);
}

// Prints externalIds too, which operator== and GetHashCode leave out, so two entries that compare
// equal can still give different texts.
std::string ServerLeaderboardEntry::ToString() const {
  return fmt::format(
      "[ServerLeaderboardsEntry UserId: {0}, Score: {1}, Objective: {2}, Duration: {3}, UserName: {4}, Rank: {5}, "
      "ExternalIds: {6}]",
      userId, SCORE, OBJECTIVE, DURATION, userName, rank, externalIds.ToString());
}

std::string ServerLeaderboardsExternalIDs::ToString() const {
  return fmt::format("[ServerLeaderboardsExternalIDs Fb: {0}]", FB);
}

// The bundle address goes through Url::ForLog instead of being printed directly. Keep it that way
// here and in the other records that hold addresses.
std::string ServerLevel::ToString() const {
  return fmt::format(
      "[ServerLevel ShortCode: {0}, Name: {1}, BundleUrl: {2}, LevelType: {3}, CommingSoon: {4}, Unlocked: {5}, "
      "UnlocksAt {6}, TempLocked {7}, NumStars: {8}]",
      ShortCode, Name, Url::ForLog(bundleURL), NameOf(LevelType), CommingSoon, Unlocked, UnlocksAt, TempLocked,
      NumStars);
}

// Gives the size of the levels table, not its rows, which keeps the text short however long the
// table is.
std::string ServerLevelRarityData::ToString() const {
  return fmt::format("[LevelRarityData Rarity: {0}, StartAtLevel: {1}, Levels: {2}]", NameOf(rarity), startAtLevel,
                     levels.size());
}

std::string ServerLivesData::ToString() const {
  return fmt::format(
      "[ServerLivesData Lives: {0}, MaxLives: {1}, NextLifeIn: {2}, LifeTimerInterval: {3}, LastLifeGainedTime: {4}]",
      Lives, MaxLives, NextLifeIn, LifeTimerInterval, LastLifeGainedTime);
}

// A reward with nothing in it prints as "Claimable: false, Claimed: false, ShortCode: , Quantity:
// 0". That is the same value ToPathReward turns into nullopt.
std::string ServerPathReward::ToString() const {
  return fmt::format("[ServerPathReward Claimable: {0}, Claimed: {1}, ShortCode: {2}, Quantity: {3}]", claimable,
                     claimed, shortCode, quantity);
}

std::string ServerPlayerEquipment::ToString() const {
  return fmt::format(
      "[ServerPlayerEquipment Hatslot: {0}, GlassesSlot: {1}, BackpackSlot: {2}, GlovesSlot: {3}, GearSlot: {4}]",
      Hatslot.ToString(), GlassesSlot.ToString(), BackpackSlot.ToString(), GlovesSlot.ToString(), GearSlot.ToString());
}

// The good's level is left out, so two goods that differ in level alone print alike although
// operator== tells them apart.
std::string ServerRewardGood::ToString() const {
  return fmt::format("[ServerRewardGood ShortCode: {0}, IsNew: {1}, quantity {2}]", shortCode, isNew, quantity);
}

// Goods appear as a count: three goods print as "Goods: 3". Call ToString on the elements to see
// what they are.
std::string ServerRewardItems::ToString() const {
  return fmt::format("[ServerRewardItems CoinsWon: {0}, GemsWon: {1}, Goods: {2}]", coinsWon, gemsWon, goods.size());
}

// LivesData is optional and must be tested before it is dereferenced; when absent, its label is
// followed by nothing. The showRateUs flag isn't part of the text.
std::string ServerRunEndResponse::ToString() const {
  return fmt::format("[ServerRunEndResponse LivesData: {0}, EndScreenModeData: {1}, EndRewards: {2}]",
                     LivesData ? LivesData->ToString() : "", endScreenModeData.ToString(), endRewards.ToString());
}

// A NaN, which the comparison of this record allows for in min and correction, prints as nan.
std::string ServerSquish::ToString() const {
  return fmt::format("[ServerSquish Min: {0}, Base: {1}, Correction: {2}]", min, base, correction);
}

std::string ServerStagesBundles::ToString() const {
  return fmt::format("[ServerStagesBundles Gear: {0}, Characters: {1}, Accessories: {2}]", Url::ForLog(Gear),
                     Url::ForLog(Characters), Url::ForLog(Accessories));
}

std::string ServerStarsReward::ToString() const {
  return fmt::format("[ServerStarsReward GainedXp: {0}, PlayerLevelUp: {1}, NewPlayerLevel: {2}]", gainedXP,
                     playerLevelUp, newPlayerLevel);
}

// Unlike the shorter forms, this text holds line breaks of its own, before EndlessLevel and before
// Levels, so one theme spans several log lines. An empty list is written as null.
std::string ServerTheme::ToString() const {
  std::string levels;
  // The comma goes in front of each level but the first. The right side is evaluated before the
  // append, so with levels A and B the text grows from "" to "A" and then "A,B".
  for (const ServerLevel& level : Levels) levels += (levels.empty() ? "" : ",") + level.ToString();
  return fmt::format("[ServerTheme Name: {0}, ShortCode: {1}, BundleUrl: {2}\nEndlessLevel: {3}\nLevels: {4}]", Name,
                     ShortCode, Url::ForLog(bundleURL), EndlessLevel.ToString(), Levels.empty() ? "null" : levels);
}

std::string ServerUpdateRelatedData::ToString() const {
  return fmt::format(
      "[ServerUpdateRelatedData GameBuildVersion: {0}, BackendVersion: {1}, MinValidGameBuildVersion: {2}, "
      "ForceUpdatePopupMessage: {3}, UpdatePopupMessage: {4}, UpdatePopupInterval: {5}]",
      GAME_BUILD_VERSION, BACKEND_VERSION, MIN_VALID_GAME_BUILD_VERSION, FORCE_UPDATE_POPUP_MESSAGE,
      UPDATE_POPUP_MESSAGE, UPDATE_POPUP_INTERVAL);
}

std::string ServerVirtualGood::ToString() const { return fmt::format("[ServerVirtualGood ShortCode: {0}]", shortCode); }

}  // namespace Pelmar::Core::inline ServerStructures
