/*
 * Feeds item levels and stages from inside and outside the tables through PlayerRemoteData, and
 * checks what is stored. It also reads the tables themselves with indices beyond both ends.
 */
#include "game/state/PlayerRemoteData.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

using namespace Core;

class ItemTablesTest : public WorldTest {};

// Whatever level or stage a reply names, what the screens look up stays inside the item's tables.
TEST_F(ItemTablesTest, LevelsAndStagesFromTheBackendStayInsideTheItemsTables) {
  PlayerRemoteData player;
  ServerItemLevelStats& stats = player.ItemLevelStats["GLOVES_MITTENS"];
  stats.levels = {{.speedBonus = 0.1f}, {.speedBonus = 0.2f}, {.speedBonus = 0.3f}};
  // Row 0 comes before the first level, so four rows allow levels 1 to 3.
  stats.rarityData.levels = {{0, 0}, {1, 1}, {2, 3}, {3, 6}};
  stats.stages = {{}, {.minLevel = 2}};

  struct Case {
    int level, stage, storedLevel, storedStage;
  };
  for (const Case& c : {Case{2, 1, 2, 1}, {99, 7, 3, 1}, {-5, -2, 1, 0}, {0, 0, 1, 0}}) {
    player.SetItemData("GLOVES_MITTENS", c.level, c.stage);
    const ItemData stored = player.GetItemData("GLOVES_MITTENS");
    EXPECT_EQ(std::pair(stored.Level, stored.Stage), std::pair(c.storedLevel, c.storedStage))
        << "level " << c.level << ", stage " << c.stage;
  }
  // An index past either end gives the nearest row. Rarity rows count from 0, but bonuses go by
  // level, so 0 already falls below the first one.
  EXPECT_EQ(stats.rarityData[99].requiredTotal, 6);
  EXPECT_EQ(stats.rarityData[-1].requiredTotal, 0);
  EXPECT_FLOAT_EQ(stats[99].speedBonus, 0.3f);
  EXPECT_FLOAT_EQ(stats[0].speedBonus, 0.1f);

  // Without tables there is no upper bound: level 4 stays as it is, and only the negative stage is
  // raised to 0.
  player.SetItemData("NO_TABLES", 4, -1);
  EXPECT_EQ(player.GetItemData("NO_TABLES"), (ItemData{"NO_TABLES", 4, 0}));
}

}  // namespace
}  // namespace Pelmar
