/*
 * Wires the second display until it is destroyed: the player's coins reach the label as formatted
 * currency, the pause button calls PauseManager, and the skip button hides the hand icon.
 */
#include "game/run/hud/GameUIManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Constants.h"
#include "game/run/hud/DistanceProjector.h"
#include "game/run/pause/PauseManager.h"
#include "game/state/IStateHolder.h"

namespace Pelmar {

void GameUIManager::Start() {
  Player().Coins.Subscribe(UntilDestroyed(), [this](int coins) { coinsText->text = Constants::FormatCurrency(coins); });
  pauseButton->Clicked().Subscribe(UntilDestroyed(), [] { PauseManager::Instance()->Pause(); });
  startAfterDistanceSkipButton->Clicked().Subscribe(UntilDestroyed(), [this] { HandIconHolder->SetActive(false); });
}

void GameUIManager::OnDestroy() {
  if (PBLine) Destroy(PBLine->Object());
}

}  // namespace Pelmar
