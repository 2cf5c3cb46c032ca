#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "backend/rules/Rules.h"
#include "backend/storage/Account.h"

namespace Pelmar::Backend {

struct Arrangement;

enum class Balance { Coins, Gems, Exp, WheelTickets, Lives };

/// What a level's new stars brought.
struct StarRewards {
  int exp = 0;
  int extraCoins = 0;
  bool pathRewardPaid = false;
};

/// An account under the rules, at one moment. What the rules forbid throws a Refusal.
class Player {
 public:
  /// Lives that have come back by `moment` are counted in.
  Player(Account state, const Rules& gameRules, std::int64_t moment, std::uint64_t backendSeed);
  static Account NewAccount(AccountId id, const Rules& rules);
  static std::string GuestName(AccountId id);

  /// The only place where a balance changes. Refuses to go below zero or to overflow.
  void Change(Balance balance, std::int64_t amount);
  int PlayerLevel() const { return rules.PlayerLevelAt(account.exp); }

  bool HasUnlimitedLives() const { return now < account.unlimitedLivesUntil; }
  bool HasFullLives() const { return account.lives >= rules.lives.max; }
  /// Up to the maximum.
  void AddLives(int count);
  void SpendLife();
  /// Seconds; -1 when lives are full.
  int NextLifeIn() const;
  int NextGiftIn() const;
  bool MayWatchLivesVideo() const;

  /// Null when not owned.
  OwnedItem* Owned(std::string_view code);
  /// Gives coins, gems or an item's cards.
  void Grant(std::string_view code, int quantity);

  LevelProgress Progress(std::string_view levelCode) const;
  /// Whether the path leads here, whatever the player's level.
  bool HasReached(const Level& level) const;
  bool IsOpen(const Level& level) const;
  StarRewards AwardStars(const Level& level, int stars);
  bool MayClaimReward(const Level& level) const;
  void ClaimReward(const Level& level);

  /// The account's own sequence of random numbers: the same for the same seed, however requests interleave.
  int Draw(Range range);
  /// An index, by weight. Some weight must be above 0.
  std::size_t DrawByWeight(std::span<const int> weights);

  void Arrange(const Arrangement& arrangement);

  Account account;
  const Rules& rules;
  const std::int64_t now;

 private:
  int& Amount(Balance balance);
  LevelProgress& EditProgress(std::string_view levelCode);
  void CatchUp();
  std::uint64_t NextRandom();

  std::uint64_t seed;
};

}  // namespace Pelmar::Backend
