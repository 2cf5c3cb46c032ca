#pragma once

#include <typeindex>

#include "game/levels/kinds/SequenceLevelDescriptor.h"

namespace Pelmar::Core::inline Levels {

/// Pick up enough of one kind of thing, and reach the finish.
class CollectItemsLevelDescriptor : public OptionalTimeTrialLevelDescriptor {
 public:
  Map::LevelType LevelType() const override { return LevelType::CollectItems; }
  const ReactiveProperty<int>& MainObjective() const override { return collectedAmount; }
  std::string FormatScore(int score) const override;

  /// The exact class of the pickups that count.
  std::type_index collectableToPick = typeid(void);
  int requiredAmount = 0;

 private:
  void InternalStartRun() override;

  ReactiveProperty<int> collectedAmount;
};

}  // namespace Pelmar::Core::inline Levels
