/*
 * Counts gates reached in rising id order and, at the finish, compares the count with the first
 * star. The base class's start is called first to set up the optional time limit.
 */
#include "game/levels/kinds/CheckpointLevelDesriptor.h"

#include "game/framework/utils/Formatters.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/run/Messages.h"
#include "game/run/pickups/Checkpoint.h"

namespace Pelmar::Core::inline Levels {

std::string CheckpointLevelDesriptor::FormatScore(int gates) const { return FormatCheckpointsScore(gates); }

void CheckpointLevelDesriptor::InternalStartRun() {
  OptionalTimeTrialLevelDescriptor::InternalStartRun();
  // Starting from 0 means that a gate needs an id above 0 to count.
  lastCollectedCheckpoint = 0;
  score.Set(0);
  Broker::Receive<Run::CheckpointReachedMessage>().Subscribe(
      disposables,
      [this](const Run::CheckpointReachedMessage& message) { CheckpointReached(message.Checkpoint->Id()); });
  OnFinishReached(
      [this] { ReportResult(score.Value() >= Star1() ? LevelResultType::Success : LevelResultType::Fail, false); });
}

void CheckpointLevelDesriptor::CheckpointReached(int id) {
  // Gates may be missed but not taken backwards. After gate 2, gate 4 adds one point; gate 3 or
  // gate 4 again then brings the notice and no point.
  if (lastCollectedCheckpoint >= id) {
    PopupText::ShowNotice("Wrong Way!");
    return;
  }
  lastCollectedCheckpoint = id;
  score.Set(score.Value() + 1);
}

}  // namespace Pelmar::Core::inline Levels
