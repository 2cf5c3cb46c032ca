#pragma once

#include "game/levels/kinds/SequenceLevelDescriptor.h"

namespace Pelmar::Core::inline Levels {

/// Ride through enough gates, in their order, and reach the finish.
class CheckpointLevelDesriptor : public OptionalTimeTrialLevelDescriptor {
 public:
  Map::LevelType LevelType() const override { return LevelType::Checkpoints; }
  const ReactiveProperty<int>& MainObjective() const override { return score; }
  std::string FormatScore(int gates) const override;

  int checkpointsCount = 0;

 private:
  void InternalStartRun() override;
  void CheckpointReached(int id);

  ReactiveProperty<int> score;
  int lastCollectedCheckpoint = 0;
};

}  // namespace Pelmar::Core::inline Levels
