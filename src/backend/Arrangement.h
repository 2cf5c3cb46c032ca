#pragma once

#include <map>
#include <optional>
#include <string>

namespace Pelmar::Backend {

/// A change that tests and tools make straight to an account; no request can carry one. What is absent stays as it is.
struct Arrangement {
  std::optional<int> coins, gems, lives, exp, wheelTickets;
  /// Item code to cards held; the item becomes owned.
  std::map<std::string, int> cards;
  /// Item code to item level; the item becomes owned, with at least the cards that its level needs.
  std::map<std::string, int> itemLevels;
  /// Level code to stars. New stars pay experience and path rewards as a run would, before the amounts above are set.
  std::map<std::string, int> stars;
  std::optional<bool> allLevelsOpen;

  /// The first two levels passed, every level open, 10,000 coins and 1,000 gems.
  static Arrangement Veteran() {
    return {.coins = 10'000,
            .gems = 1'000,
            .stars = {{"LEVEL_FRESHSNOW_1_DLC", 1}, {"LEVEL_FRESHSNOW_2_DLC", 1}},
            .allLevelsOpen = true};
  }
};

}  // namespace Pelmar::Backend
