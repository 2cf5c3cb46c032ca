/*
 * Hands out chests and lives, after a wait or for a watched video. The handlers check that a gift
 * is due, record that it is taken, and then pay through Player. OpenChest draws from the account's
 * own random sequence, so adding or reordering draws changes what a given seed yields.
 */
#include <algorithm>

#include "backend/handlers/Handlers.h"

namespace Pelmar::Backend {
namespace {

/// A chest never gives a reward item away early, nor cards that no upgrade needs.
bool MayBeInChest(Player& player, const Item& item) {
  const OwnedItem* owned = player.Owned(item.code);
  // With a last upgrade that needs 100 cards, an item with 99 can still be drawn and one with 100
  // cannot.
  return owned ? owned->cards < player.rules.UpgradesOf(item).back().cards : item.IsForSale();
}

/// Takes the drawn item out of `pool`. Null when none is left that the odds allow.
const Item* DrawItem(Player& player, std::vector<const Item*>& pool, const std::vector<int>& odds) {
  std::vector<int> weights(odds.size());
  // A rarity with no item in the pool keeps weight 0. Odds of 70, 25 and 5 without the middle one
  // become 70, 0 and 5, so the last has 5 chances in 75.
  for (const Item* item : pool) weights[item->rarity] = odds[item->rarity];
  // Also covers an empty pool, and keeps DrawByWeight from getting weights that are all 0.
  if (*std::max_element(weights.begin(), weights.end()) == 0) return nullptr;
  const auto rarity = static_cast<int>(player.DrawByWeight(weights));

  // The second draw gives the items of that rarity equal chances. How many there are does not
  // affect the rarity's own odds.
  weights.clear();
  for (const Item* item : pool) weights.push_back(item->rarity == rarity);
  const Item* drawn = pool[player.DrawByWeight(weights)];
  // Without this, one chest could give the same item twice.
  std::erase(pool, drawn);
  return drawn;
}

}  // namespace

Json OpenChest(Player& player, const Chest& chest) {
  const int coins = player.Draw(chest.coins);
  const int gems = player.Draw(chest.gems);
  player.Change(Balance::Coins, coins);
  player.Change(Balance::Gems, gems);

  std::vector<const Item*> pool;
  for (const Item& item : player.rules.items) {
    if (MayBeInChest(player, item)) pool.push_back(&item);
  }
  Json goods = Json::Array{};
  for (int draw = 0; draw < chest.draws; ++draw) {
    const Item* item = DrawItem(player, pool, chest.odds);
    // A chest may hold fewer items than its draws; the coins and gems are still paid.
    if (!item) break;
    // Must be asked before Grant, which makes the item owned.
    const bool isNew = !player.Owned(item->code);
    const int cards = player.Draw(chest.cards);
    player.Grant(item->code, cards);
    goods.Push(Json::Object{
        {"shortCode", item->code}, {"isNew", isNew}, {"quantity", cards}, {"level", player.Owned(item->code)->level}});
  }
  return Json::Object{{"coinsWon", coins}, {"gemsWon", gems}, {"goods", goods}};
}

// The amount is the total now held, not the number just added.
Json DescribeGrantedLives(const Player& player) {
  return Json::Object{{"amount", player.account.lives}, {"maxReached", player.HasFullLives()}};
}

Json TimedGift(Call& call) {
  Player& player = call.player;
  if (player.NextGiftIn() > 0) throw Refusal("The gift is not ready yet");
  // The wait runs from the moment of claiming, so gifts do not pile up. With an interval of 3600,
  // a gift ready at 1000 but taken at 5000 is followed by one at 8600.
  player.account.nextGiftAt = player.now + call.rules.giftInterval;
  return Json::Object{{"rewardItems", OpenChest(player, call.rules.timedGift)}, {"nextGiftIn", player.NextGiftIn()}};
}

// The offer is cleared as it is read, so one offer opens one chest.
Json VideoGift(Call& call) {
  // The end screen takes an empty gift for "no", and recovers from it; from an error it would not.
  const bool offered = std::exchange(call.player.account.videoGiftOffered, false);
  return Json::Object{{"gift", offered ? OpenChest(call.player, call.rules.videoGift) : Json(Json::Object{})}};
}

Json VideoLives(Call& call) {
  Player& player = call.player;
  const int amount = call.in.Int("AMOUNT", 1, call.rules.lives.mostPerVideo);
  if (player.HasFullLives()) throw Refusal("Already at max lives");
  if (!player.MayWatchLivesVideo()) throw Refusal("No more videos for now");
  // The video counts in full even if AddLives has room for fewer lives: with 4 of 5 held, an
  // amount of 3 adds one.
  player.account.livesVideosAt.push_back(player.now);
  player.AddLives(amount);
  return Json::Object{{"success", DescribeGrantedLives(player)}};
}

}  // namespace Pelmar::Backend
