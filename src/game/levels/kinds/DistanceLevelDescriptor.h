#pragma once

#include "game/levels/kinds/DistanceLevelStarLines.h"
#include "game/levels/kinds/SequenceLevelDescriptor.h"

namespace Pelmar::Core::inline Levels {

/// Get as far as you can. The finish line is the third star, and a crash past the first is still a success.
class DistanceLevelDescriptor : public SequenceLevelDescriptor {
 public:
  Map::LevelType LevelType() const override { return LevelType::Distance; }
  const ReactiveProperty<int>& MainObjective() const override { return distance; }
  std::string FormatScore(int score) const override;

  DistanceLevelStarLines starLines;

 private:
  void InternalStartRun() override;
  void PlayerDeath() override;
  void LevelTerminated() override { starLines.Cleanup(); }
  void BeforeReportResult() override { starLines.Cleanup(); }
  void Travelled(DistanceSpan span);
  void FinishReached();

  ReactiveProperty<int> distance;
  Ref<GameObject> star1Line;
  Ref<GameObject> star2Line;
  Subscription distanceSubscription;
};

}  // namespace Pelmar::Core::inline Levels
