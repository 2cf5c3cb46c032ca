/*
 * Writes the session statistics out, first banking the tutorial's time unless the tutorial is
 * complete and the flag for its completion during the last session is unset.
 */
#include "game/state/PelmarBackendPlatform.h"

#include "game/framework/Constants.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/state/statistics/SessionStatisticsV2.h"

namespace Pelmar::Core {

void PelmarBackendPlatform::SaveSessionStats() {
  auto& statistics = SessionStatisticsV2::Instance();
  auto& store = statistics.PersistentStorage();
  if (!IsTutorialCompleted() || store.GetBool(Constants::SessionStats::Tutorial::CompletedDuringLastSession)) {
    statistics.BankTutorialTime();
  }
  store.Persist();
}

}  // namespace Pelmar::Core
