#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/JsonRecord.h"

namespace Pelmar::Backend {

using AccountId = std::int64_t;

struct OwnedItem {
  std::string code;
  int cards = 0;
  int level = 1;
  PELMAR_RECORD(code, cards, level)
};

struct WornItem {
  std::string code;  ///< empty for none
  int stage = 0;
  PELMAR_RECORD(code, stage)
};

struct LevelProgress {
  std::string code;
  int stars = 0;
  bool rewardClaimed = false;
  PELMAR_RECORD(code, stars, rewardClaimed)
};

/// One player's state. Moments are Unix seconds.
struct Account {
  // These three have columns of their own.
  AccountId id = 0;
  std::string name;
  std::string socialId;

  int coins = 0, gems = 0, exp = 0, wheelTickets = 0, lives = 0;
  std::int64_t lastLifeAt = 0, unlimitedLivesUntil = 0, nextGiftAt = 0;
  std::vector<std::int64_t> livesVideosAt;
  bool videoGiftOffered = false;
  bool askedToRate = false;

  std::vector<OwnedItem> items;
  std::vector<WornItem> worn;  ///< by Slot
  std::vector<LevelProgress> levels;
  bool allLevelsOpen = false;
  std::string lastPlayedLevel;
  int bestDistance = 0;
  int wins = 0;
  /// The skip paid for in the run under way.
  std::string skipLevel;
  int skipDistance = 0;

  int sessionNumber = -1;
  std::int64_t draws = 0;  ///< random numbers used so far

  PELMAR_RECORD(coins, gems, exp, wheelTickets, lives, lastLifeAt, unlimitedLivesUntil, nextGiftAt, livesVideosAt,
                videoGiftOffered, askedToRate, items, worn, levels, allLevelsOpen, lastPlayedLevel, bestDistance, wins,
                skipLevel, skipDistance, sessionNumber, draws)
};

}  // namespace Pelmar::Backend
