/*
 * Queues timed poses of its target until StartPlayback moves them into a second list, from which
 * Play blends the pose for a given time. Play only steps forward, so ResetTrack must come before
 * an earlier time is shown.
 */
#include "game/extras/replay/recordedObject.h"

#include "engine/physics/Rigidbody.h"

namespace Pelmar {

void recordedObject::Start() {
  // Does nothing if init was already called or playback has begun.
  if (!sampling && RecArray.empty()) init();
}

void recordedObject::init() {
  if (!Target) Target = Object();
  RecordingQueue.clear();
  sampling.Dispose();
  sampling = StartRoutine(Sample());
}

Routine recordedObject::Sample() {
  while (recording) {
    AddFrame();
    co_await Seconds(Accuracy);
  }
}

void recordedObject::AddFrame() {
  RecordingQueue.push_back({Target->Position(), Target->Rotation(), static_cast<float>(Time::Now(Clock::Real)),
                            AnimController ? AnimController->CurrentState() : AnimatorId()});
  if (RecordingQueue.size() > QueueLength) RecordingQueue.pop_front();
}

void recordedObject::StartPlayback() {
  sampling.Dispose();
  RecArray = std::exchange(RecordingQueue, {});
}

void recordedObject::Play(float timeStamp) {
  if (curFrame + 1 >= RecArray.size()) return;
  while (curFrame + 2 < RecArray.size() && RecArray[curFrame + 1].TimeStamp < timeStamp) ++curFrame;
  const RecordState &from = RecArray[curFrame], &to = RecArray[curFrame + 1];
  const float t = Math::InverseLerp(from.TimeStamp, to.TimeStamp, timeStamp);
  if (auto* body = Target->Get<Rigidbody>()) {
    // Keeps physics from moving the body away from the recorded pose.
    body->isKinematic = true;
    body->interpolate = false;
  }
  Target->SetPosition(Math::Lerp(from.Pos, to.Pos, t));
  Target->SetRotation(Math::Lerp(from.Rot, to.Rot, t));
  // Starts a state only when it changes, or the animation would restart at each call.
  if (AnimController && std::exchange(curAnim, from.Anim) != from.Anim) AnimController->Play(curAnim);
}

}  // namespace Pelmar
