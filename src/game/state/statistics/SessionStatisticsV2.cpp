/*
 * Banks tutorial time and formats the tutorial's figures as JSON. A session timer runs in the
 * session store, and its seconds are added in portions to a total in the persistent store. The
 * member bankedSeconds remembers how much of the current timer is already in that total.
 */
#include "game/state/statistics/SessionStatisticsV2.h"

#include "game/framework/Constants.h"
#include "game/shell/flows/TutorialFlowsManager.h"

namespace Pelmar::Core {
namespace {

namespace Keys = Constants::SessionStats::Tutorial;

struct TutorialStats {
  bool Completed;
  int NumSessionsToComplete;
  float TotalDurationToComplete;
  int TotalRunsToComplete;
  int NumRunsToComplete1stLevel;
  int NumRunsToComplete2ndLevel;
  std::vector<RunAttempt> Level1Data;
  std::vector<RunAttempt> Level2Data;
  PELMAR_RECORD(Completed, NumSessionsToComplete, TotalDurationToComplete, TotalRunsToComplete,
                NumRunsToComplete1stLevel, NumRunsToComplete2ndLevel, Level1Data, Level2Data)
};

}  // namespace

std::string RunAttempt::ToString() const {
  return fmt::format(
      "[RunAttempt TimeBeforeRunStart: {0}, ClicksBeforeRunStart: {1}, RunClicksToStarOrCrash: {2}, "
      "RunDurationToStarOrCrash: {3}, RunDuration: {4}, StarsEarned: {5}]",
      TimeBeforeRunStart, ClicksBeforeRunStart, RunClicksToStarOrCrash, RunDurationToStarOrCrash, RunDuration,
      StarsEarned);
}

void SessionStatisticsV2::Clear() {
  persistentStorage.Clear();
  sessionStorage.Clear();
  // Each store is cleared before the map drops it, because its Clear also deletes its file, which
  // destroying the object wouldn't do.
  for (auto& [id, storage] : customStorages) storage.Clear();
  customStorages.clear();
  bankedSeconds = 0;
}

void SessionStatisticsV2::StartTutorialSession() {
  // Must come before StartTimer, which overwrites the old start and with it any seconds not yet
  // banked.
  BankTutorialTime();
  sessionStorage.StartTimer(Keys::TutorialSessionDuration);
  bankedSeconds = 0;
}

void SessionStatisticsV2::BankTutorialTime() {
  const float counted = sessionStorage.GetTimer(Keys::TutorialSessionDuration);
  // Adds the growth since the last call: readings of 30 and then 50 add 30 and then 20. The wall
  // clock can be set back, and max then adds 0 instead of shrinking the total.
  persistentStorage.IncFloat(Keys::TotalDurationToComplete,
                             std::max(0.0f, counted - std::exchange(bankedSeconds, counted)));
}

// Completion is asked for at the time of the call, not read from the storage. Missing attempt
// lists become empty ones.
std::string SessionStatisticsV2Extensions::FormatTutorialStats(const StatisticsStorage& storage) {
  const auto attempts = [&storage](const char* key) {
    return storage.GetCustomData<std::vector<RunAttempt>>(key).value_or(std::vector<RunAttempt>());
  };
  return ToJson(TutorialStats{
                    IsTutorialCompleted(), storage.GetInt(Keys::NumSessionsToComplete),
                    storage.GetFloat(Keys::TotalDurationToComplete), storage.GetInt(Keys::TotalRunsToComplete),
                    storage.GetInt(Keys::NumRunsToComplete1stLevel), storage.GetInt(Keys::NumRunsToComplete2ndLevel),
                    attempts(Keys::Level1Data), attempts(Keys::Level2Data)})
      .Dump();
}

}  // namespace Pelmar::Core
