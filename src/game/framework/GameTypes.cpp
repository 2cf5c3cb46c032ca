/*
 * Turns enumeration values into names by using the number as an index into a table, so each table
 * must keep the order of its enumeration.
 */
#include "game/framework/GameTypes.h"

#include <algorithm>
#include <array>

namespace Pelmar::Core {

std::string_view NameOf(Mode mode) {
  constexpr std::array kNames{"Menu", "Run", "TestRun", "AR"};
  return kNames.at(static_cast<std::size_t>(mode));
}

std::string_view NameOf(ItemRarity rarity) {
  constexpr std::array kNames{"Common", "Rare", "Epic", "Legendary"};
  // A rarity of 7 is clamped to 3 and reads "Legendary"; -1 reads "Common".
  return kNames[static_cast<std::size_t>(std::clamp(rarity, ItemRarity::Common, ItemRarity::Legendary))];
}

std::string_view NameOf(LevelType type) {
  constexpr std::array kNames{"Endless", "Timetrial", "CollectItems", "Checkpoints", "Distance", "Boss"};
  return kNames[static_cast<std::size_t>(std::clamp(type, LevelType::Endless, LevelType::Boss))];
}

}  // namespace Pelmar::Core
