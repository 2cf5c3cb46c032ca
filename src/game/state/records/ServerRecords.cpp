/*
 * Merges, looks up, compares and hashes the backend's records. A merge builds a new record field
 * by field and leaves both operands alone: flags are or-ed, numbers are added or the larger is
 * kept, and the left text wins unless it is empty. Table lookups clamp their index instead of
 * failing.
 */
#include <algorithm>
#include <cmath>

#include "game/framework/utils/HashFields.h"
#include "game/state/records/ServerItems.h"
#include "game/state/records/ServerLeaderboards.h"
#include "game/state/records/ServerMap.h"

namespace Pelmar::Core::inline ServerStructures {
namespace {

// Returns a copy. With 5 rows, index -1 reads row 0 and 9 reads row 4. The empty test must come
// first, since clamp needs a lower bound no greater than the upper.
template <class Row>
Row ClampedRow(const std::vector<Row>& table, std::int64_t index) {
  return table.empty() ? Row{} : table[std::clamp<std::int64_t>(index, 0, std::ssize(table) - 1)];
}

const std::string& FirstGiven(const std::string& first, const std::string& second) {
  return first.empty() ? second : first;
}

// Plain == is false for two NaNs, which would make a record unequal to its own copy.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

ServerLevelRarityData::Level ServerLevelRarityData::operator[](int level) const { return ClampedRow(levels, level); }

// Levels count from 1 here, so level 1 reads row 0. Widening before the subtraction keeps the
// lowest int from overflowing.
ServerItemLevelStats::Level ServerItemLevelStats::operator[](int level) const {
  return ClampedRow(levels, std::int64_t{level} - 1);
}

ServerStarsReward ServerStarsReward::Merge(const ServerStarsReward& another) const {
  return {gainedXP + another.gainedXP, playerLevelUp || another.playerLevelUp,
          std::max(newPlayerLevel, another.newPlayerLevel)};
}

// Quantities aren't summed: 3 and 5 give 5.
ServerPathReward ServerPathReward::Merge(const ServerPathReward& another) const {
  return {claimable || another.claimable, claimed || another.claimed, FirstGiven(shortCode, another.shortCode),
          std::max(quantity, another.quantity)};
}

ServerEndRewards ServerEndRewards::Merge(const ServerEndRewards& another) const {
  return {starsReward.Merge(another.starsReward), pathReward.Merge(another.pathReward),
          FirstGiven(unlockedLevel, another.unlockedLevel), extraCoins + another.extraCoins};
}

std::optional<Map::PathReward> ServerStructuresExtensions::ToPathReward(const ServerPathReward& reward) {
  if (reward == ServerPathReward{}) return std::nullopt;
  return Map::PathReward{reward.claimable, reward.claimed, reward.shortCode, reward.quantity};
}

bool ServerSquish::operator==(const ServerSquish& other) const {
  return SameFloat(min, other.min) && base == other.base && SameFloat(correction, other.correction);
}

bool ServerLeaderboardEntry::operator==(const ServerLeaderboardEntry& other) const {
  return userId == other.userId && SCORE == other.SCORE && OBJECTIVE == other.OBJECTIVE && DURATION == other.DURATION &&
         userName == other.userName && rank == other.rank;
}

std::size_t ServerLeaderboardEntry::GetHashCode() const {
  return HashFields(userId, SCORE, OBJECTIVE, DURATION, userName, rank);
}

std::size_t ServerLeaderboardsExternalIDs::GetHashCode() const { return HashFields(FB); }

std::size_t ServerPathReward::GetHashCode() const { return HashFields(claimable, claimed, shortCode, quantity); }

// Goods of equal count but different content share a hash; operator== separates them.
std::size_t ServerRewardItems::GetHashCode() const { return HashFields(coinsWon, gemsWon, goods.size()); }

std::size_t ServerSquish::GetHashCode() const { return HashFields(min, base, correction); }

std::size_t ServerStarsReward::GetHashCode() const { return HashFields(gainedXP, playerLevelUp, newPlayerLevel); }

}  // namespace Pelmar::Core::inline ServerStructures
