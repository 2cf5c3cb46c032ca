/*
 * Copies the run's distance into its own property and turns the changes into spans, which
 * Travelled checks against the first two stars. The run ends in success at the finish line, or in
 * PlayerDeath, which judges the distance reached. Star lines are cleaned up before a result is
 * reported and when the level is terminated.
 */
#include "game/levels/kinds/DistanceLevelDescriptor.h"

#include "game/framework/utils/Formatters.h"
#include "game/run/Messages.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Core::inline Levels {

std::string DistanceLevelDescriptor::FormatScore(int score) const { return FormatDistanceScore(score); }

void DistanceLevelDescriptor::InternalStartRun() {
  distanceSubscription =
      RunStatistics::Instance().DistancePassed().Subscribe(disposables, [this](int metres) { distance.Set(metres); });
  SpansOf(distance).Subscribe(disposables, [this](DistanceSpan span) { Travelled(span); });
  OnFinishReached([this] { FinishReached(); });
}

void DistanceLevelDescriptor::Travelled(DistanceSpan span) {
  const auto audio = AudioManager::Instance();
  // Distance can jump by several metres. A span from 98 to 103 passes a star at 100, which a test
  // for equality with 103 would miss.
  if (span.Contains(Star1())) {
    Broker::Publish<Run::DistanceLevel1StarReachedMessage>();
    if (audio) audio->PlayFX(Constants::Star1Clip);
  }
  if (span.Contains(Star2())) {
    Broker::Publish<Run::DistanceLevel2StarReachedMessage>();
    if (audio) audio->PlayFX(Constants::Star2Clip);
  }
  starLines.InstantiateStarLine(span.To, Star1(), "Star 1", star1Line);
  starLines.InstantiateStarLine(span.To, Star2(), "Star 2", star2Line);
}

void DistanceLevelDescriptor::FinishReached() {
  // Cut off first, so that a later update from the run cannot overwrite the third star's distance
  // set below.
  distanceSubscription.Dispose();
  distance.Set(Star3());
  ReportResult({LevelResultType::Success, Star3(), Star3(), RunStatistics::Instance().Duration().Value(), false});
}

void DistanceLevelDescriptor::PlayerDeath() {
  // With the first star at 100, a crash at 99 fails and one at 100 succeeds.
  ReportResult(distance.Value() < Star1() ? LevelResultType::Fail : LevelResultType::Success, true);
}

}  // namespace Pelmar::Core::inline Levels
