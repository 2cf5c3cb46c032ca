/*
 * Uses the run's duration as the score and ends the run in success at the finish, with a time
 * limit set alongside.
 */
#include "game/levels/kinds/TimeTrialLevelDescriptor.h"

#include "game/framework/utils/Formatters.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Core::inline Levels {

const ReactiveProperty<int>& TimeTrialLevelDescriptor::MainObjective() const {
  return RunStatistics::Instance().Duration();
}

std::string TimeTrialLevelDescriptor::FormatScore(int score) const { return FormatTimeScore(score); }

void TimeTrialLevelDescriptor::InternalStartRun() {
  OnFinishReached([this] { ReportResult(LevelResultType::Success, false); });
  // Time() is overridden to return the first star's value, so no check for a missing limit is
  // needed here.
  WatchTimeLimit(Time().Value());
}

}  // namespace Pelmar::Core::inline Levels
