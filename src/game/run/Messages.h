#pragma once

#include "engine/rx/Broker.h"
#include "game/framework/Game.h"

/// What the track, the rider, the pause menu and the level tell each other during a run.
namespace Pelmar {

class Checkpoint;
class Collectable;

namespace Run {

inline namespace Messages {
struct CheckpointMissedMessage {
  Ref<Pelmar::Checkpoint> Checkpoint;
};
struct CheckpointReachedMessage {
  Ref<Pelmar::Checkpoint> Checkpoint;
};
struct CollectablePickedMessage {
  Ref<Pelmar::Collectable> Collectable;
};
struct DistanceLevel1StarReachedMessage {};
struct DistanceLevel2StarReachedMessage {};
struct FinishReachedMessage {};
struct GamePauseMessage {
  bool IsPaused = false;
};
struct GameStartedMessage {};
struct LevelTerminatedMessage {};
struct OnIceMessage {};
struct OutOfIceMessage {};
struct PlayerDeathMessage {};
struct RunTapMessage {};
struct TapToStartClickMessage {};
}  // namespace Messages

struct SkipDistanceMessage {
  float Distance = 0;
  /// The star whose threshold the skip reaches.
  int Star = 0;
};

inline namespace IMessageBrockerExtensions {
template <class Message>
Stream<> ReceiveAsUnit() {
  return Broker::Receive<Message>().AsUnit();
}
}  // namespace IMessageBrockerExtensions

}  // namespace Run
}  // namespace Pelmar
