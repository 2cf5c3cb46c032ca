/*
 * Searches the loaded rules in order; the pointers it returns lead into their vectors and hold
 * only while those stay unchanged.
 */
#include "backend/rules/Rules.h"

#include <algorithm>

namespace Pelmar::Backend {

const Item* Rules::FindItem(std::string_view code) const {
  for (const Item& item : items) {
    if (item.code == code) return &item;
  }
  return nullptr;
}

const Level* Rules::FindLevel(std::string_view code) const {
  for (const Mountain& mountain : mountains) {
    if (mountain.endless.code == code) return &mountain.endless;
    for (const Level& level : mountain.levels) {
      if (level.code == code) return &level;
    }
  }
  return nullptr;
}

// Counts the thresholds at or below `exp`: with 0, 100 and 250, 99 gives level 1 and 100 gives
// level 2.
int Rules::PlayerLevelAt(int exp) const {
  return static_cast<int>(std::upper_bound(playerLevels.begin(), playerLevels.end(), exp) - playerLevels.begin());
}

}  // namespace Pelmar::Backend
