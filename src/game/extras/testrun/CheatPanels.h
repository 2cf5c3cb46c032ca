#pragma once

#include "game/framework/ui/AbstractCheatPanel.h"
#include "game/state/records/ServerRewards.h"

/// Neither does anything, and their base keeps them shut.
namespace Pelmar {

namespace Menu {

class MenuCheatPanel : public AbstractCheatPanel {
 public:
  struct CheatResponse {};
  struct RewardItemsResponse {
    ServerRewardItems rewardItems;
  };

  Ref<Button> restartButton, coinsButton, ticketsButton, clearInventoryButton, deleteUserButton,
      assignRandomItemsButton, grantLevelsButton, grantLivesButton, grantMaxLevelButton, grantAllButton;
};

}  // namespace Menu

namespace Run {

class RunCheatPanel : public AbstractCheatPanel {
 public:
  Ref<Button> restartButton, endRunButton, resetUserButton, deleteUserButton;
};

}  // namespace Run
}  // namespace Pelmar
