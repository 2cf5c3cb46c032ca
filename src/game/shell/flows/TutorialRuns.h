#pragma once

#include "game/shell/flows/AbstractFlow.h"

namespace Pelmar::Core::inline Flows {

/// What the two stages with a level share: each attempt is recorded, a failed one starts over, and a successful one
/// completes the stage back on the map.
class TutorialRuns {
 public:
  /// The id of the running attempt's statistics.
  static constexpr char RunStats[] = "Run";

  TutorialRuns(AbstractFlow& stage, std::string attemptsStatsKey, std::string countStatsKey)
      : flow(stage), attemptsKey(std::move(attemptsStatsKey)), countKey(std::move(countStatsKey)) {}

  /// Until the stage is disarmed.
  void Listen();

 private:
  void OnGameStarted();
  void StopCountingToStar();
  void OnEndRun(const LevelResult& result);
  void RecordAttempt();
  void CompleteOnTheMap();

  AbstractFlow& flow;
  std::string attemptsKey;
  std::string countKey;
  Subscription runTapDisposable;
};

}  // namespace Pelmar::Core::inline Flows
