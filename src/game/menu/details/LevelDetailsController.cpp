/*
 * Runs the popup that opens for a level on the map. Display ties two play commands to the player's
 * lives, hands the view its model and routes the view's buttons, and the tab methods then show
 * either the objectives or a leaderboard and hide the other. What Display subscribes sits in one
 * bag, emptied when the popup is opened again or hidden.
 */
#include "game/menu/details/LevelDetailsController.h"

#include "game/shop/popups/NotEnoughPopup.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::LevelDetails {

using Board = Leaderboars::LeaderboardsController::Mode;

void LevelDetailsController::Display(const Map::LevelPtr& level) {
  // Without this, a second Display would leave the first one's handlers on the buttons, and one
  // tap would run them twice.
  disposables.Clear();
  // Both commands split the same number, so one is allowed at a time: 1 life allows this one, 0
  // lives the next.
  const ReactiveCommand<Map::LevelPtr> play(disposables, Player().Lives.Select([](int lives) { return lives > 0; }));
  const ReactiveCommand<> noLivesPlay(disposables, Player().Lives.Select([](int lives) { return lives <= 0; }));
  play.Subscribe(disposables, [this](const Map::LevelPtr& chosen) { LevelDetailsPlayClicked(*chosen); });
  noLivesPlay.Subscribe(disposables, [this] { OnNoLivesPlayClicked(); });
  view->SetModel({level, LevelDetailsBadgeModel::Of(level->Icon, level->NumStars), level->Name, level->MapName, play,
                  noLivesPlay});
  view->Display();

  view->CloseClicked().Subscribe(disposables, [this] { Hide(); });
  view->ObjectivesClicked().Subscribe(disposables, [this] { DisplayObjectives(); });
  view->FriendsClicked().Subscribe(disposables, [this] { DisplayLeaderboard(Board::Social); });
  view->GlobalClicked().Subscribe(disposables, [this] { DisplayLeaderboard(Board::Global); });
  // Has to follow SetModel, as the tabs read their level back from the view's model.
  DisplayObjectives();
}

void LevelDetailsController::Hide() {
  view->Hide();
  disposables.Clear();
}

void LevelDetailsController::DisplayObjectives() {
  view->Select(view->objectivesTab);
  leaderboardsController->Hide();
  objectivesController->Display(*view->GetModel().Level);
}

void LevelDetailsController::DisplayLeaderboard(Board mode) {
  view->Select(mode == Board::Social ? view->friendsTab : view->globalTab);
  objectivesController->Hide();
  leaderboardsController->Display(view->GetModel().Level->ShortCode, mode);
}

void LevelDetailsController::LevelDetailsPlayClicked(const Map::Level& level) {
  Hub().StartLevel(level.ShortCode);
  Hide();
}

void LevelDetailsController::OnNoLivesPlayClicked() {
  using Menu::NotEnoughPopup;
  NotEnoughPopup::Instance()->DisplayForMissingLives().First().Subscribe(UntilDestroyed(),
                                                                         [this](NotEnoughPopup::Result result) {
                                                                           // Any other answer leaves the details open.
                                                                           if (result == NotEnoughPopup::Result::Buy)
                                                                             Hide();
                                                                         });
}

}  // namespace Pelmar::LevelDetails
