/*
 * Turns a session report into log text, or into a flat Session1Report with one field per chosen
 * level and button.
 */
#include "game/state/statistics/SessionStatistics.h"

#include "game/framework/utils/Extensions.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core {

std::string SessionStatistics::Report::ToString() const {
  return fmt::format(
      "[SessionStatistics.Report Duration: {0}, TutorialCompleted: {1}, CompletedLevelsNumber: {2}, LevelAttempts: "
      "{3}, "
      "BottomNavClicks: {4}, Timestamp {5}]",
      Duration, TutorialCompleted, CompletedLevelsNumber, ConvertToString(LevelAttempts),
      ConvertToString(BottomNavClicks), Timestamp);
}

// The values are matched to the fields by position, and many neighbours are ints, so a swapped
// pair would still compile. Level and experience are read from the player at the time of the call,
// not from the report.
Session1Report SessionStatisticsReportExtensions::ToSession1Report(const SessionStatistics::Report& report) {
  return {report.Duration,
          Player().Level.Value(),
          Player().Exp.Value(),
          report.TutorialCompleted,
          report.CompletedLevelsNumber,
          GetValueOrDefault(report.LevelAttempts, "LEVEL_FRESHSNOW_1_DLC"),
          GetValueOrDefault(report.LevelAttempts, "LEVEL_FRESHSNOW_2_DLC"),
          GetValueOrDefault(report.BottomNavClicks, "Characters"),
          GetValueOrDefault(report.BottomNavClicks, "Mountains"),
          GetValueOrDefault(report.BottomNavClicks, "Shop"),
          report.Timestamp};
}

}  // namespace Pelmar::Core
