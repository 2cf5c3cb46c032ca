/*
 * Counts distance, coins and time for the run in progress. The timer and coin subscriptions last
 * as long as the object, while those for distance and pausing are renewed by StartRun and dropped
 * by EndRun. Everything that can stop the timer sets a flag and then calls RefreshTimer, which
 * alone starts or stops it.
 */
#include "game/state/RunStatistics.h"

#include "game/character/ActiveCharacterManager.h"
#include "game/framework/Constants.h"
#include "game/run/Messages.h"
#include "game/run/pickups/Pickups.h"

namespace Pelmar::Core {

RunStatistics::RunStatistics() : timer(Constants::GameTimerRate) {
  timer.Subscribe(lifetime, [this](int milliseconds) { duration.Set(milliseconds); });
  Broker::Receive<Run::CollectablePickedMessage>().Subscribe(lifetime,
                                                             [this](const Run::CollectablePickedMessage& picked) {
                                                               if (dynamic_cast<Coin*>(picked.Collectable.Get()))
                                                                 coinsCollected.Set(coinsCollected.Value() + 1);
                                                             });
}

void RunStatistics::StartRun() {
  // Drops the previous run's subscriptions, which would otherwise write into the counters being
  // reset.
  EndRun();
  skippedDistance = distancePassedBeforeSkip = 0;
  held = heldByMenu = false;
  coinsCollected.Set(0);
  distancePassed.Set(0);
  timer.Reset();
  duration.Set(0);
  counting = true;
  RefreshTimer();

  if (const auto characters = ActiveCharacterManager::Instance()) {
    characters->Distance().Subscribe(runDisposables, [this](int travelled) {
      distancePassed.Set(travelled + skippedDistance - distancePassedBeforeSkip);
    });
  }
  Broker::Receive<Run::GamePauseMessage>().Subscribe(runDisposables, [this](const Run::GamePauseMessage& message) {
    heldByMenu = message.IsPaused;
    RefreshTimer();
  });
}

void RunStatistics::EndRun() {
  // With this off, a later SetTimerPaused(false) can't start the timer again.
  counting = false;
  RefreshTimer();
  runDisposables.Clear();
}

void RunStatistics::SetTimerPaused(bool paused) {
  held = paused;
  RefreshTimer();
}

void RunStatistics::SetSkipDistanceData(int skipped) {
  // Must come before skippedDistance changes, as PlaceOf uses the old offsets. Skipping to 1000
  // after 300 metres stores 300 and 1000, so at 310 travelled the counter reads 310 + 1000 - 300 =
  // 1010.
  distancePassedBeforeSkip = PlaceOf(distancePassed.Value());
  skippedDistance = skipped;
  distancePassed.Set(skipped);
}

void RunStatistics::RefreshTimer() { counting && !held && !heldByMenu ? timer.Start() : timer.Stop(); }

}  // namespace Pelmar::Core
