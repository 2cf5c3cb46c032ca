#pragma once

#include <deque>

#include "game/framework/Logger.h"

namespace Pelmar {

class CharacterRecordingReferece;
class RecObjectManager;
class RecordingManager;

/// One sample of a rider's pose.
struct Frame {
  /// When it was taken, in real time.
  double TimeDelta = 0;
  /// The same moment in game time, which tells how slow the motion was.
  double GameTime = 0;
  std::vector<Quat> Rotations;
  std::vector<Vec3> Positions;
  std::vector<Quat> LocalRotations;
  std::vector<Vec3> LocalPositions;
  std::vector<float> Audio;
  bool IsBoosting = false;
  bool HasCrashed = false;
};

/// The pose track of one rider: records it, loops its last seconds, and steps through them for a video.
class Timeline : public Component {
 public:
  void Init(const CharacterRecordingReferece& rider);
  /// Hands the parts of the rider given to `Init` to another one.
  void Recast(const CharacterRecordingReferece& standIn);

  void StartRecording(float interval);
  void StopRecording();
  void ExternallyAddFrame();
  void ChangeAccuracy(float interval) { CurAccuracy = interval; }
  void RestartRecording(float) { Track.clear(); }
  void CheckRoutines();
  void CheckRecording();
  void CheckReplay();

  std::size_t FindStartingFrame();
  /// Seconds from the starting frame to the newest. With none there is nothing to replay.
  double Window();
  void RecImplementation(const Frame& cur, const Frame& next, float t);
  void ReplayClip(RecordingManager& rec);
  void StopReplayClip();
  void RecReplayClip(RecordingManager& rec);
  void StopRecReplayEarly();

  /// Oldest first.
  std::deque<Frame> Track;
  /// Seconds of game time between samples.
  float CurAccuracy = 1;
  /// Sampled in world space; each dummy plays the target of its index. Parents come before their children.
  std::vector<Ref<GameObject>> Targets;
  std::vector<Ref<GameObject>> ReplayDummys;
  /// Sampled and posed in local space.
  std::vector<Ref<GameObject>> LocalTargets;
  bool recording = false;
  bool replaying = false;
  std::size_t QueueLength = 150;
  Ref<RecordingManager> recorder;
  Ref<RecObjectManager> recObjMan;
  float ReplayTime = 7;
  float fps = 30;
  /// The render pass lets a frame go by once its steps' frame times add up to more than this.
  float RecordingBreak = 0.03f;

 private:
  void AddFrame();
  std::vector<Frame> CopyWindow();
  /// Shows the moment `stamp`, which lies between `cur` and `next`.
  void Show(const Frame& cur, const Frame& next, double stamp);
  void Play(Routine routine);
  Routine Sample();
  Routine Loop();
  Routine Render();

  Logger logger{"Timeline", true};
  Subscription sampling;
  /// The loop, or the render pass in its place.
  Subscription playing;
};

}  // namespace Pelmar
