/*
 * Applies the rules to one loaded account: balances, lives, item cards, level progress and random
 * draws. The constructor first brings the account up to the given moment, so the other methods can
 * take the timers as current. They edit the account in memory and leave saving to the caller. A
 * throw can leave it half edited, so it must then be dropped unsaved.
 */
#include "backend/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "backend/Arrangement.h"
#include "backend/RequestError.h"

namespace Pelmar::Backend {
namespace {

constexpr std::int64_t kLargestBalance = std::numeric_limits<int>::max();

struct BalanceName {
  std::string_view text, errorKey;
};
// Indexed by Balance, so the order must follow that enum, as must the array in Amount. The second
// text becomes the error's subject, a further key under which the reply repeats the message.
constexpr BalanceName kBalanceNames[] = {
    {"coins", "currency1"}, {"gems", "currency2"}, {"experience", ""}, {"tickets", ""}, {"lives", ""}};

int CheckedSum(int held, std::int64_t amount, BalanceName name) {
  // The sum is taken in 64 bits, so one beyond int is refused here and does not wrap. Held 5 with
  // amount -5 gives 0 and passes; with -6 it gives -1 and is refused.
  const std::int64_t sum = held + amount;
  if (sum < 0) throw Refusal(fmt::format("Not enough {}", name.text), name.errorKey);
  if (sum > kLargestBalance) throw Refusal(fmt::format("No room for more {}", name.text));
  return static_cast<int>(sum);
}

/// The SplitMix64 finaliser.
std::uint64_t Mix(std::uint64_t bits) {
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace

Player::Player(Account state, const Rules& gameRules, std::int64_t moment, std::uint64_t backendSeed)
    : account(std::move(state)), rules(gameRules), now(moment), seed(backendSeed) {
  // NewAccount fills just the first two slots. This adds default entries for the others, so that
  // worn can be indexed by slot.
  account.worn.resize(kSlotNames.size());
  CatchUp();
}

Account Player::NewAccount(AccountId id, const Rules& rules) {
  return {.id = id,
          .name = GuestName(id),
          .coins = rules.start.coins,
          .gems = rules.start.gems,
          .wheelTickets = rules.start.wheelTickets,
          .lives = rules.lives.max,
          .items = {{rules.start.character, 1}, {rules.start.gear, 1}},
          .worn = {{rules.start.character}, {rules.start.gear}}};
}

std::string Player::GuestName(AccountId id) { return fmt::format("Rider {}", id); }

int& Player::Amount(Balance balance) {
  int* const amounts[] = {&account.coins, &account.gems, &account.exp, &account.wheelTickets, &account.lives};
  return *amounts[static_cast<int>(balance)];
}

void Player::Change(Balance balance, std::int64_t amount) {
  int& held = Amount(balance);
  // CheckedSum throws before the assignment, so a refused change leaves the balance as it was.
  held = CheckedSum(held, amount, kBalanceNames[static_cast<int>(balance)]);
}

void Player::CatchUp() {
  // A clock that was set back must not make any wait longer than it ever is.
  account.lastLifeAt = std::min(account.lastLifeAt, now);
  account.nextGiftAt = std::min(account.nextGiftAt, now + rules.giftInterval);
  // MayWatchLivesVideo counts what is left here. A video watched exactly videoWindow ago no longer
  // counts.
  std::erase_if(account.livesVideosAt, [&](auto at) { return at > now || at <= now - rules.lives.videoWindow; });

  // Whole intervals become lives and the remainder stays on the clock. With an interval of 600 and
  // 1500 seconds gone, 2 lives return, lastLifeAt moves on by 1200, and the next life is 300
  // seconds away.
  const std::int64_t returned = (now - account.lastLifeAt) / rules.lives.interval;
  account.lastLifeAt += returned * rules.lives.interval;
  // The cap comes before the cast, so a very long absence still fits an int.
  AddLives(static_cast<int>(std::min<std::int64_t>(returned, rules.lives.max)));
}

void Player::AddLives(int count) {
  Change(Balance::Lives, std::min(count, rules.lives.max - account.lives));
  // SpendLife does not touch the clock. Moving it to now while lives are full makes the wait start
  // when a life is spent, not at some earlier time.
  if (HasFullLives()) account.lastLifeAt = now;
}

void Player::SpendLife() {
  // A run is reported after the fact, perhaps much later: with no life left it still counts.
  if (!HasUnlimitedLives() && account.lives > 0) Change(Balance::Lives, -1);
}

int Player::NextLifeIn() const {
  // CatchUp leaves less than one interval since lastLifeAt, so when lives are not full this lies
  // between 1 and the interval.
  return HasFullLives() ? -1 : static_cast<int>(account.lastLifeAt + rules.lives.interval - now);
}

int Player::NextGiftIn() const { return static_cast<int>(std::max<std::int64_t>(0, account.nextGiftAt - now)); }

bool Player::MayWatchLivesVideo() const { return std::ssize(account.livesVideosAt) < rules.lives.videosPerWindow; }

// The pointer leads into account.items, and adding an item, as Grant may, can invalidate it.
OwnedItem* Player::Owned(std::string_view code) {
  for (OwnedItem& item : account.items) {
    if (item.code == code) return &item;
  }
  return nullptr;
}

void Player::Grant(std::string_view code, int quantity) {
  if (code == kCoinsCode) return Change(Balance::Coins, quantity);
  if (code == kGemsCode) return Change(Balance::Gems, quantity);
  OwnedItem* item = Owned(code);
  // The code is not checked against the rules here; an unknown one would become a new item.
  if (!item) item = &account.items.emplace_back(OwnedItem{std::string(code)});
  item->cards = CheckedSum(item->cards, quantity, {"cards", ""});
}

// Returns a copy, blank for a level without an entry, so asking adds nothing to the account.
// Changes must go through EditProgress.
LevelProgress Player::Progress(std::string_view levelCode) const {
  for (const LevelProgress& progress : account.levels) {
    if (progress.code == levelCode) return progress;
  }
  return {};
}

LevelProgress& Player::EditProgress(std::string_view levelCode) {
  for (LevelProgress& progress : account.levels) {
    if (progress.code == levelCode) return progress;
  }
  return account.levels.emplace_back(LevelProgress{std::string(levelCode)});
}

bool Player::HasReached(const Level& level) const {
  return !level.comingSoon && (level.opensAfter.empty() || Progress(level.opensAfter).stars > 0);
}

bool Player::IsOpen(const Level& level) const {
  // This skips both the path and the player level, but a level that is coming soon stays shut.
  if (account.allLevelsOpen) return !level.comingSoon;
  return HasReached(level) && PlayerLevel() >= level.unlocksAt;
}

// Pays for improvement alone. Going from 1 star to 3 pays for 2 stars; a later run with 2 pays
// nothing. The level's bonus coins come with the first stars.
StarRewards Player::AwardStars(const Level& level, int stars) {
  const int before = Progress(level.code).stars;
  if (stars <= before) return {};
  // Must precede the rewards below, since MayClaimReward looks for stars in the account's
  // progress.
  EditProgress(level.code).stars = stars;
  const StarRewards rewards{
      .exp = (stars - before) * rules.runs.expPerStar,
      .extraCoins = (stars - before) * rules.runs.coinsPerStar + (before == 0 ? level.bonusCoins : 0),
      .pathRewardPaid = level.kind != LevelKind::Endless && MayClaimReward(level)};
  Change(Balance::Exp, rewards.exp);
  Change(Balance::Coins, rewards.extraCoins);
  if (rewards.pathRewardPaid) ClaimReward(level);
  return rewards;
}

bool Player::MayClaimReward(const Level& level) const {
  const LevelProgress progress = Progress(level.code);
  return !level.reward.empty() && progress.stars > 0 && !progress.rewardClaimed;
}

// Does not check whether the reward is due or already paid; callers ask MayClaimReward first.
void Player::ClaimReward(const Level& level) {
  Grant(level.reward, level.quantity);
  EditProgress(level.code).rewardClaimed = true;
}

std::uint64_t Player::NextRandom() {
  // The number depends on the seed, the account's id and its count of draws. The count is part of
  // the account, so work that ends unsaved does not advance the sequence.
  return Mix(Mix(Mix(seed) + static_cast<std::uint64_t>(account.id)) + static_cast<std::uint64_t>(++account.draws));
}

int Player::Draw(Range range) {
  // Both ends are included: for 5 to 8 the remainder is 0 to 3. The range must not be reversed,
  // and one of a single value still uses up a draw.
  return range.least + static_cast<int>(NextRandom() % static_cast<std::uint64_t>(range.most - range.least + 1));
}

std::size_t Player::DrawByWeight(std::span<const int> weights) {
  // With weights 2, 0 and 3 the remainder is 0 to 4. A 3 passes the first weight and becomes 1,
  // passes the 0, and stops at index 2. An entry of weight 0 is never chosen.
  auto rest = static_cast<std::int64_t>(NextRandom() % std::accumulate(weights.begin(), weights.end(), 0ULL));
  std::size_t index = 0;
  while (rest >= weights[index]) rest -= weights[index++];
  return index;
}

void Player::Arrange(const Arrangement& arrangement) {
  for (const auto& [code, stars] : arrangement.stars) {
    const Level* level = rules.FindLevel(code);
    if (!level || stars < 0 || stars > 3) throw BadRequest("cannot give those stars to " + code);
    AwardStars(*level, stars);
    // AwardStars ignores a lower count, so the stars are set again here to allow lowering them.
    // Rewards already paid stay.
    EditProgress(code).stars = stars;
  }
  const auto own = [&](const std::string& code) -> OwnedItem& {
    if (!rules.FindItem(code)) throw BadRequest("no item " + code);
    if (!Owned(code)) Grant(code, 1);
    return *Owned(code);
  };
  // The difference brings the cards to the wanted number, whether that is more or fewer than are
  // held.
  for (const auto& [code, cards] : arrangement.cards) Grant(code, cards - own(code).cards);
  for (const auto& [code, level] : arrangement.itemLevels) {
    OwnedItem& item = own(code);
    const std::vector<Upgrade>& upgrades = rules.UpgradesOf(*rules.FindItem(code));
    if (level < 1 || level > std::ssize(upgrades)) throw BadRequest("no such level of " + code);
    item.level = level;
    // Levels count from 1 and upgrades from 0. The item gets at least the cards its level
    // requires, which is why levels come after cards.
    item.cards = std::max(item.cards, upgrades[level - 1].cards);
  }
  const auto set = [&](Balance balance, std::optional<int> amount) {
    // Balances are set last, so a given amount replaces whatever the stars and rewards above have
    // added. An absent one leaves the balance alone.
    if (amount) Change(balance, std::int64_t{*amount} - Amount(balance));
  };
  set(Balance::Coins, arrangement.coins);
  set(Balance::Gems, arrangement.gems);
  set(Balance::Exp, arrangement.exp);
  set(Balance::WheelTickets, arrangement.wheelTickets);
  set(Balance::Lives, arrangement.lives);
  account.allLevelsOpen = arrangement.allLevelsOpen.value_or(account.allLevelsOpen);
}

}  // namespace Pelmar::Backend
