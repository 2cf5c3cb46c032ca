#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "game/framework/Holders.h"
#include "game/framework/Timer.h"

namespace Pelmar::Core {

/// The counters of the run in progress. They stay readable until the next run starts.
class RunStatistics : public Singleton<RunStatistics> {
 public:
  RunStatistics();

  /// Metres, a skip included.
  const ReactiveProperty<int>& DistancePassed() const { return distancePassed; }
  const ReactiveProperty<int>& CoinsCollected() const { return coinsCollected; }
  /// Milliseconds.
  const ReactiveProperty<int>& Duration() const { return duration; }
  /// 0 without a skip.
  int SkippedDistance() const { return skippedDistance; }
  /// The world z at which `DistancePassed` will read `distance`.
  int PlaceOf(int distance) const { return distance - skippedDistance + distancePassedBeforeSkip; }

  void StartRun();
  void EndRun();
  /// The pause menu holds the timer on its own account: it runs only while neither does.
  void SetTimerPaused(bool paused);
  void GamePause(bool isPaused) { SetTimerPaused(isPaused); }
  void SetSkipDistanceData(int skipped);

 private:
  void RefreshTimer();

  int skippedDistance = 0;
  int distancePassedBeforeSkip = 0;
  bool counting = false;
  bool held = false;
  bool heldByMenu = false;
  Timer timer;
  ReactiveProperty<int> distancePassed;
  ReactiveProperty<int> coinsCollected;
  ReactiveProperty<int> duration;
  Bag runDisposables;
  Bag lifetime;
};

}  // namespace Pelmar::Core
