#pragma once

#include "game/framework/Holders.h"
#include "game/state/statistics/StatisticsStorage.h"

namespace Pelmar::Core {

/// One run of the onboarding. Times are in seconds.
struct RunAttempt {
  std::string ToString() const;

  float TimeBeforeRunStart = 0;
  int ClicksBeforeRunStart = 0;
  int RunClicksToStarOrCrash = 0;
  float RunDurationToStarOrCrash = 0;
  float RunDuration = 0;
  int StarsEarned = 0;
  PELMAR_RECORD(TimeBeforeRunStart, ClicksBeforeRunStart, RunClicksToStarOrCrash, RunDurationToStarOrCrash, RunDuration,
                StarsEarned)
};

/// Measures how players get through the tutorial. Only the persistent store is ever saved.
class SessionStatisticsV2 : public Singleton<SessionStatisticsV2> {
 public:
  using IStorage = StatisticsStorage;
  static constexpr char PersistentStorageId[] = "PersistentStorage";
  static constexpr char SessionStorageId[] = "SessionStorage";

  IStorage& PersistentStorage() { return persistentStorage; }
  IStorage& SessionStorage() { return sessionStorage; }
  /// Made on first use.
  IStorage& GetStorage(const std::string& id) { return customStorages.try_emplace(id, id).first->second; }
  void Clear();

  /// Starts the tutorial's session timer afresh, without losing what it had counted.
  void StartTutorialSession();
  /// Adds to the tutorial's total whatever of that timer hasn't been added yet.
  void BankTutorialTime();

 private:
  IStorage persistentStorage{PersistentStorageId};
  IStorage sessionStorage{SessionStorageId};
  std::map<std::string, IStorage> customStorages;
  float bankedSeconds = 0;
};

inline namespace SessionStatisticsV2Extensions {
/// As JSON, for the backend.
std::string FormatTutorialStats(const StatisticsStorage& storage);
}  // namespace SessionStatisticsV2Extensions

}  // namespace Pelmar::Core
