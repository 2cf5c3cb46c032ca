#pragma once

#include "game/framework/Holders.h"
#include "game/menu/details/LevelDetailsPopupView.h"
#include "game/menu/details/LevelObjectivesController.h"
#include "game/menu/leaderboards/LeaderboardsController.h"

namespace Pelmar::LevelDetails {

/// The popup between the map and a run: objectives, leaderboards and the play button.
class LevelDetailsController : public BehaviourSingleton<LevelDetailsController> {
 public:
  void Display(const Map::LevelPtr& level);
  void Hide();

  Ref<LevelDetailsPopupView> view;
  Ref<LevelObjectives::LevelObjectivesController> objectivesController;
  Ref<Leaderboars::LeaderboardsController> leaderboardsController;

 private:
  void DisplayObjectives();
  void DisplayLeaderboard(Leaderboars::LeaderboardsController::Mode mode);
  void LevelDetailsPlayClicked(const Map::Level& level);
  void OnNoLivesPlayClicked();

  /// Whatever was made for the open popup.
  Bag disposables;
};

}  // namespace Pelmar::LevelDetails
