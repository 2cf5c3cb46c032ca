/*
 * Counts pickups of one class during the run and judges the count at the finish. The base class's
 * start is called first to set up the optional time limit.
 */
#include "game/levels/kinds/CollectItemsLevelDescriptor.h"

#include "game/framework/utils/Formatters.h"
#include "game/run/Messages.h"
#include "game/run/pickups/Collectable.h"

namespace Pelmar::Core::inline Levels {

std::string CollectItemsLevelDescriptor::FormatScore(int score) const { return FormatItemsScore(score); }

void CollectItemsLevelDescriptor::InternalStartRun() {
  OptionalTimeTrialLevelDescriptor::InternalStartRun();
  collectedAmount.Set(0);
  Broker::Receive<Run::CollectablePickedMessage>().Subscribe(disposables,
                                                             [this](const Run::CollectablePickedMessage& message) {
                                                               const Collectable& picked = *message.Collectable;
                                                               // Compares the pickup's runtime class exactly, so a
                                                               // class derived from collectableToPick does not
                                                               // count.
                                                               if (collectableToPick == typeid(picked))
                                                                 collectedAmount.Set(collectedAmount.Value() + 1);
                                                             });
  OnFinishReached([this] {
    // Picking up enough does not end the run by itself. With requiredAmount 5, both 5 and 8
    // succeed at the finish and 4 fails.
    ReportResult(collectedAmount.Value() >= requiredAmount ? LevelResultType::Success : LevelResultType::Fail, false);
  });
}

}  // namespace Pelmar::Core::inline Levels
