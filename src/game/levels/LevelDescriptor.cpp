/*
 * Runs the rules common to all kinds of level. Starting a run clears the last one's subscriptions,
 * lets the kind add its own and then listens for death and termination. Whatever decides the run
 * first goes through one report, which closes the subscriptions and resolves the result stream.
 */
#include "game/levels/LevelDescriptor.h"

#include "game/run/Messages.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Core::inline Levels {

using Sides = Constants::SegmentSidesConnection;

Stream<LevelResult> LevelDescriptor::StartRun() {
  Reset();
  // A new subject, so that the last run's result can't reach this run's listener.
  results = {};
  decided = false;
  InternalStartRun();
  Broker::Receive<Run::LevelTerminatedMessage>().Subscribe(disposables, [this] {
    // Marks the run as decided without resolving, so later reports are ignored and no result is
    // sent.
    decided = true;
    LevelTerminated();
  });
  Broker::Receive<Run::PlayerDeathMessage>().Subscribe(disposables, [this] { PlayerDeath(); });
  return results;
}

// With 50, 100 and 150, a value of 49 earns 0 stars, 50 earns 1, 149 earns 2 and 150 earns 3.
int LevelDescriptor::StarsFor(int value) const { return value < star1 ? 0 : value < star2 ? 1 : value < star3 ? 2 : 3; }

int LevelDescriptor::StarsWon(const LevelResult& result) const {
  return result.Result == LevelResultType::Success ? StarsFor(result.MainObjectiveValue) : 0;
}

// Thresholds must fall here: with 60000, 50000 and 40000, a time of 55000 earns 1 star and exactly
// 40000 earns 3.
int LevelDescriptor::StarsForTime(int time) const { return time > star1 ? 0 : time > star2 ? 1 : time > star3 ? 2 : 3; }

bool LevelDescriptor::StartsLow(const SegmentTemplate& segment) {
  return segment.segmentSidesParams == Sides::Low || segment.segmentSidesParams == Sides::LowToHigh;
}

bool LevelDescriptor::EndsLow(const SegmentTemplate& segment) {
  return segment.segmentSidesParams == Sides::Low || segment.segmentSidesParams == Sides::HighToLow;
}

void LevelDescriptor::PerformOverrides(int first, int second, int third) {
  star1 = first;
  star2 = second;
  star3 = third;
}

void LevelDescriptor::PerformOverrides(const Map::Level& level) {
  // A level with fewer than three stars listed keeps the thresholds it has.
  if (level.HasThresholds()) PerformOverrides(level.Star1, level.Star2, level.Star3);
}

void LevelDescriptor::PlayerDeath() { ReportResult(LevelResultType::Fail, true); }

void LevelDescriptor::ReportResult(LevelResultType type, bool isDead) {
  const RunStatistics& run = RunStatistics::Instance();
  ReportResult({type, MainObjective().Value(), run.DistancePassed().Value(), run.Duration().Value(), isDead});
}

void LevelDescriptor::ReportResult(const LevelResult& result) {
  // Tests and sets the flag in one step, so a report made from within the hook below is dropped as
  // well.
  if (std::exchange(decided, true)) return;
  BeforeReportResult();
  // A rider who tumbles on through gates or the finish must not change the score.
  Reset();
  results.Resolve(result);
}

void LevelDescriptor::OnFinishReached(Action action) {
  Broker::Receive<Run::FinishReachedMessage>().Subscribe(disposables, std::move(action));
}

void LevelDescriptor::WatchTimeLimit(int milliseconds) {
  RunStatistics::Instance().Duration().Subscribe(disposables, [this, milliseconds](int elapsed) {
    // A run that lasts exactly the limit is still within it.
    if (elapsed > milliseconds) ReportResult(LevelResultType::Fail, false);
  });
}

}  // namespace Pelmar::Core::inline Levels
