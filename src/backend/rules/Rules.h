#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backend/rules/Goods.h"
#include "backend/rules/Level.h"

namespace Pelmar::Backend {

enum class EndScreenMode { Friends, Reward, Objectives, Global, Lives };

/// economy.json and the heads of the level files. Times are seconds.
struct Rules {
  static constexpr int kWheelSlots = 8;

  /// Throws std::runtime_error with the file's name and what is wrong in it.
  static Rules Load(const std::filesystem::path& folder);

  /// Null for an unknown code.
  const Item* FindItem(std::string_view code) const;
  const Level* FindLevel(std::string_view code) const;
  int PlayerLevelAt(int exp) const;
  /// The entry at index n is for item level n + 1.
  const std::vector<Upgrade>& UpgradesOf(const Item& item) const { return rarities[item.rarity]; }

  struct {
    std::string character, gear;
    int coins = 0, gems = 0, wheelTickets = 0;
  } start;
  struct {
    int max = 0, interval = 0, few = 0;
    int mostPerVideo = 0, videosPerWindow = 0, videoWindow = 0;
  } lives;
  struct {
    int expPerStar = 0, coinsPerStar = 0;
    int skipCoins = 0, skipStars = 0;
    std::vector<EndScreenMode> endScreensAfterWins;
    int winsBeforeRatePrompt = 0;
    int topSpeed = 0, coinsPerMetre = 0, spareMetres = 0;
  } runs;
  struct CoinPrize {
    int amount = 0, weight = 0;
  };
  struct {
    int price = 0, itemSlots = 0;
    std::vector<CoinPrize> coins;
  } wheel;

  std::vector<int> playerLevels;
  std::array<std::vector<Upgrade>, 4> rarities;
  std::vector<int> stageLevels;
  std::vector<Item> items;
  std::vector<Pack> gemPacks, coinPacks, livesPacks, presents;
  int giftInterval = 0;
  Chest timedGift, videoGift;
  std::vector<Mountain> mountains;
};

}  // namespace Pelmar::Backend
