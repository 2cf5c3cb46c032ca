/*
 * Checks the home screen's level bar and its label over a table of experience, level and level
 * starts.
 */
#include <gtest/gtest.h>

#include "game/menu/home/HomeScreenController.h"
#include "game/state/PlayerRemoteData.h"

namespace Pelmar::HomeScreen {
namespace {

struct Case {
  int exp, level;
  std::vector<PlayerLevel> table;
  float progress;
  std::string label;
};

TEST(LevelProgress, FillsTheBarThroughTheLevelAndFullWhereNothingIsLeft) {
  const std::vector<PlayerLevel> table{{1, 0}, {2, 100}, {3, 250}, {4, 500}};
  // The bar shows the share of the current level: 300 points at level 3 are 50 past its start at
  // 250, out of the 250 up to 500, so 0.2.
  const Case cases[] = {
      {300, 3, table, 0.2f, "50/250"},
      {100, 2, table, 0, "0/150"},
      {600, 4, table, 1, "Max"},                         // the top level
      {50, 1, {}, 1, "Max"},                             // before the account has loaded
      {100, 2, {{1, 0}, {2, 100}, {3, 100}}, 1, "0/0"},  // two levels that begin alike
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_FLOAT_EQ(HomeScreenController::GetLevelProgressAt(c.exp, c.level, c.table), c.progress);
    EXPECT_EQ(HomeScreenController::GetLevelProgressLabelAt(c.exp, c.level, c.table), c.label);
  }
}

}  // namespace
}  // namespace Pelmar::HomeScreen
