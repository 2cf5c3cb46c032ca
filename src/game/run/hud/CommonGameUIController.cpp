/*
 * Links the shared run view to the game: its pause click goes to PauseManager, and Display gives
 * it the run's coins as a stream, so the count updates itself.
 */
#include "game/run/hud/CommonGameUIController.h"

#include "game/framework/ui/CanvasGroupFader.h"
#include "game/run/pause/PauseManager.h"
#include "game/state/RunStatistics.h"

namespace Pelmar {

void CommonGameUIController::Start() {
  view->PauseClicked().Subscribe(UntilDestroyed(), [] { PauseManager::Instance()->Pause(); });
}

void CommonGameUIController::Display(CommonGameUIView::Options options) {
  FadeIn(*view);
  view->SetModel({RunStatistics::Instance().CoinsCollected(), options});
}

void CommonGameUIController::Hide() { FadeOut(*view); }

}  // namespace Pelmar
