/*
 * Spins a prize wheel that mixes items the player lacks with amounts of coins. SpinWheel gathers
 * the winnable items, takes a ticket or else the price, has FillSlots lay out the wheel and
 * DrawWinner pick a slot, and grants the prize. The wheelPrize setting can fix the result: if that
 * code is among the slots, it wins without a draw.
 */
#include <fmt/format.h>

#include <algorithm>

#include "backend/handlers/Handlers.h"

namespace Pelmar::Backend {
namespace {

struct Prize {
  std::string code, name, description;
  int quantity = 1;
  int weight = 0;
};

std::vector<Prize> ItemsToWin(Player& player) {
  std::vector<Prize> prizes;
  for (const Item& item : player.rules.items) {
    if (item.wheelWeight == 0 || player.Owned(item.code)) continue;
    prizes.push_back({item.code, item.name, item.description, 1, item.wheelWeight});
  }
  return prizes;
}

// Swaps each place, from the last down, with a drawn one at or before it.
void Shuffle(Player& player, std::vector<Prize>& prizes) {
  for (int last = static_cast<int>(prizes.size()) - 1; last > 0; --last) {
    std::swap(prizes[last], prizes[player.Draw({0, last})]);
  }
}

std::vector<Prize> FillSlots(Player& player, std::vector<Prize> items, std::string_view fixedPrize) {
  const auto& wheel = player.rules.wheel;
  Shuffle(player, items);
  // The shuffle decides which items survive the cut below; moving the fixed prize to the front
  // keeps it from being cut.
  std::partition(items.begin(), items.end(), [&](const Prize& item) { return item.code == fixedPrize; });
  if (std::ssize(items) > wheel.itemSlots) items.resize(wheel.itemSlots);

  std::vector<Prize> slots = std::move(items);
  for (std::size_t turn = 0; slots.size() < Rules::kWheelSlots; ++turn) {
    // Coin amounts repeat in turn: with two amounts, five free slots get the first, second, first,
    // second and first.
    const auto [amount, weight] = wheel.coins[turn % wheel.coins.size()];
    slots.push_back({std::string(kCoinsCode), "Coins", fmt::format("{} coins", amount), amount, weight});
  }
  Shuffle(player, slots);
  return slots;
}

std::size_t DrawWinner(Player& player, const std::vector<Prize>& slots, std::string_view fixedPrize) {
  std::vector<int> weights;
  for (const Prize& slot : slots) {
    // weights holds one entry for each slot passed, so its size is this slot's index.
    if (slot.code == fixedPrize) return weights.size();
    weights.push_back(slot.weight);
  }
  return player.DrawByWeight(weights);
}

}  // namespace

Json DescribeWheel(Player& player) {
  return Json::Object{{"WheelOfFortuneSpinPrice", player.rules.wheel.price},
                      {"OwnsAllSpinningWheelItems", ItemsToWin(player).empty()}};
}

Json SpinWheel(Call& call) {
  Player& player = call.player;
  std::vector<Prize> items = ItemsToWin(player);
  // Comes before the payment, so a player with nothing left to win pays nothing.
  if (items.empty()) throw Refusal("ALL ITEMS OWNED");
  if (player.account.wheelTickets > 0) {
    player.Change(Balance::WheelTickets, -1);
  } else {
    player.Change(Balance::Coins, -call.rules.wheel.price);
  }

  const std::vector<Prize> slots = FillSlots(player, std::move(items), call.settings.wheelPrize);
  const Prize& won = slots[DrawWinner(player, slots, call.settings.wheelPrize)];
  player.Grant(won.code, won.quantity);

  Json goods;
  for (const Prize& slot : slots) {
    // The winner is told by its address, as several coin slots may share one code.
    Json good = Json::Object{{"shortCode", slot.code},
                             {"name", slot.name},
                             {"description", slot.description},
                             {"isPrize", &slot == &won},
                             {"isCoin", slot.code == kCoinsCode}};
    if (slot.code == kCoinsCode) good.Set("coinValue", slot.quantity);
    goods.Push(std::move(good));
  }
  // Described after the grant, so winning the last item already shows in
  // OwnsAllSpinningWheelItems.
  Json result = DescribeWheel(player);
  result.Set("virtualGoods", std::move(goods));
  return Json::Object{{"result", result}};
}

}  // namespace Pelmar::Backend
