#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Backend {

inline constexpr std::string_view kCoinsCode = "COINS_WON";
inline constexpr std::string_view kGemsCode = "GEMS_WON";

/// Where an item is worn, and the shop section that lists it.
enum class Slot { Character, Gear, Headwear, Eyewear, Back, Gloves };
inline constexpr std::array<std::string_view, 6> kSlotNames = {"Character", "Gear", "Headwear",
                                                               "Eyewear",   "Back", "Gloves"};

/// Speed, turn and boost.
using Bonus = std::array<double, 3>;

struct Item {
  std::string code, name, description;
  Slot slot = Slot::Character;
  int rarity = 0;
  int coins = 0, gems = 0;  ///< at most one price
  int unlocksAt = 1;        ///< a player level
  int wheelWeight = 0;
  Bonus first{}, top{}, perStage{};

  bool IsForSale() const { return coins > 0 || gems > 0; }
};

/// What reaching an item level takes and gives.
struct Upgrade {
  int cards = 0, coins = 0, exp = 0;
};

struct Range {
  int least = 0, most = 0;
};

struct Chest {
  Range coins, gems, cards;
  int draws = 0;
  std::vector<int> odds;  ///< by rarity
};

/// Gems, coins, lives or a present, as the shop sells them.
struct Pack {
  std::string code, name;
  std::string productId;  ///< of a gem pack
  int gems = 0;           ///< the price
  int amount = 0;
  bool unlimited = false;
  Chest chest;
};

}  // namespace Pelmar::Backend
