/*
 * Declares the records for run results, gifts, rewarded lives and purchases, as plain values with
 * defaults. Small records nest in larger ones: stars and path rewards make up the end rewards,
 * which go into the run's response. Merge passes down the same way, from the end rewards to their
 * parts. Each struct names its fields a second time in PELMAR_RECORD, so keep the two lists in
 * step.
 */
#pragma once

#include "game/state/records/ServerAccount.h"

/// What the backend gives. Field names are the keys of its replies; an empty text stands for none.
namespace Pelmar::Core::inline ServerStructures {

struct ServerStarsReward {
  ServerStarsReward Merge(const ServerStarsReward& another) const;
  bool operator==(const ServerStarsReward&) const = default;
  std::size_t GetHashCode() const;
  std::string ToString() const;

  int gainedXP = 0;
  bool playerLevelUp = false;
  // Zero gives way to any positive level in Merge, which keeps the larger one.
  int newPlayerLevel = 0;
  PELMAR_RECORD(gainedXP, playerLevelUp, newPlayerLevel)
};

// A value equal to the default one counts as no reward in ToPathReward, so keep the defaults
// meaning "nothing given".
struct ServerPathReward {
  ServerPathReward Merge(const ServerPathReward& another) const;
  bool operator==(const ServerPathReward&) const = default;
  std::size_t GetHashCode() const;
  std::string ToString() const;

  bool claimable = false;
  bool claimed = false;
  std::string shortCode;
  int quantity = 0;
  PELMAR_RECORD(claimable, claimed, shortCode, quantity)
};

struct ServerEndRewards {
  ServerEndRewards Merge(const ServerEndRewards& another) const;
  std::string ToString() const;

  ServerStarsReward starsReward;
  ServerPathReward pathReward;
  std::string unlockedLevel;
  int extraCoins = 0;
  PELMAR_RECORD(starsReward, pathReward, unlockedLevel, extraCoins)
};

// Logs print the numeric value, from 0 for Friends to 4 for Lives. Inserting a mode in the middle
// changes what older logs mean.
enum class EndScreenMode { Friends, Reward, Objectives, Global, Lives };

struct ServerEndScreenModeData {
  /// What the end screen gets when a run could not be reported.
  static ServerEndScreenModeData Default() { return {.mode = EndScreenMode::Objectives}; }
  std::string ToString() const;

  int stars = 0;
  // A record made with no arguments starts as Friends, whereas Default() picks Objectives; the two
  // aren't interchangeable.
  EndScreenMode mode = EndScreenMode::Friends;
  std::string explanation;
  PELMAR_RECORD(stars, mode, explanation)
};

struct ServerRunEndResponse {
  std::string ToString() const;

  // Absent is different from present with zero lives, so test it before use.
  std::optional<ServerLivesData> LivesData;
  bool showRateUs = false;
  ServerEndScreenModeData endScreenModeData;
  ServerEndRewards endRewards;
  PELMAR_RECORD(LivesData, showRateUs, endScreenModeData, endRewards)
};

struct ServerSkipDistanceResponse {
  float distance = 0;
  int star = 0;
  PELMAR_RECORD(distance, star)
};

struct ServerRewardGood {
  bool operator==(const ServerRewardGood&) const = default;
  std::string ToString() const;

  std::string shortCode;
  bool isNew = false;
  /// Cards given.
  int quantity = 0;
  // Counts in operator== but doesn't show in ToString.
  int level = 0;
  PELMAR_RECORD(shortCode, isNew, quantity, level)
};

struct ServerRewardItems {
  bool operator==(const ServerRewardItems&) const = default;
  std::size_t GetHashCode() const;
  std::string ToString() const;

  int coinsWon = 0;
  int gemsWon = 0;
  std::vector<ServerRewardGood> goods;
  PELMAR_RECORD(coinsWon, gemsWon, goods)
};

struct ServerFreeGiftResponse {
  ServerRewardItems rewardItems;
  /// Seconds.
  int nextGiftIn = 0;
  PELMAR_RECORD(rewardItems, nextGiftIn)
};

struct ServerRewardedVideoRewardResponse {
  ServerRewardItems gift;
  PELMAR_RECORD(gift)
};

struct ServerRewardLivesResponse {
  std::optional<ServerGrantLives> success;
  // A plain member, there even when success is set, so its mere presence tells nothing.
  ServerError error;
  PELMAR_RECORD(success, error)
};

struct ServerPurchaseSpecialResponseNewBalances {
  /// Coins and gems.
  int currency1 = 0;
  int currency2 = 0;
  PELMAR_RECORD(currency1, currency2)
};

struct ServerPurchaseSpecialResponseSuccess {
  ServerPurchaseSpecialResponseNewBalances newBalances;
  ServerRewardItems rewardItems;
  std::string futureproofing;
  ServerGrantLives lives;
  PELMAR_RECORD(newBalances, rewardItems, futureproofing, lives)
};

struct ServerPurchaseSpecialResponse {
  std::optional<ServerPurchaseSpecialResponseSuccess> success;
  /// For the player; empty on success.
  std::string fail;
  PELMAR_RECORD(success, fail)
};

using ServerPurchaseSpecialResponseError = ServerError;

}  // namespace Pelmar::Core::inline ServerStructures
