#pragma once

#include "game/levels/kinds/SequenceLevelDescriptor.h"

namespace Pelmar::Core::inline Levels {

/// Reach the finish in time. The limit is the first star's time.
class TimeTrialLevelDescriptor : public SequenceLevelDescriptor, public IOptionalTimeTrialLevelDescriptor {
 public:
  Map::LevelType LevelType() const override { return LevelType::Timetrial; }
  const ReactiveProperty<int>& MainObjective() const override;
  int StarsFor(int objective) const override { return StarsForTime(objective); }
  std::string FormatScore(int score) const override;
  OptionalInt Time() const override { return Star1(); }

 private:
  void InternalStartRun() override;
};

}  // namespace Pelmar::Core::inline Levels
