#pragma once

#include <deque>

#include "engine/render/animation/Animator.h"
#include "game/framework/Game.h"

namespace Pelmar {

struct RecordState {
  Vec3 Pos{0};
  Quat Rot = kNoRotation;
  /// Real time.
  float TimeStamp = 0;
  AnimatorId Anim;
};

/// Records where an object on or beside the track is and what it does, and plays that back in a replay.
class recordedObject : public Component {
 public:
  /// Starts recording, once the fields are set. One that a template holds does so by itself.
  void init();
  void AddFrame();
  /// Ends the recording.
  void StartPlayback();
  void ResetTrack() { curFrame = 0; }
  void Play(float timeStamp);

  /// Its own object unless set.
  Ref<GameObject> Target;
  /// Optional.
  Ref<Animator> AnimController;
  /// Seconds of game time between samples.
  float Accuracy = 0.5f;
  std::size_t QueueLength = 80;
  bool recording = true;

 private:
  void Start() override;
  Routine Sample();

  std::deque<RecordState> RecordingQueue;
  std::deque<RecordState> RecArray;
  Subscription sampling;
  std::size_t curFrame = 0;
  AnimatorId curAnim;
};

}  // namespace Pelmar
