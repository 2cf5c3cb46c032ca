#pragma once

#include "game/framework/Holders.h"

namespace Pelmar {

namespace Engine {
class ParticleSystem;
class UiImage;
}  // namespace Engine
namespace Run {
class RecordCamera;
}
class CharacterRecordingReferece;
class GameEngine;
class ImageRecorder;
class RecObjectManager;
class RecordedPlayer;
class SegmentReplay;
class Timeline;

struct BackgroundTarget {
  Ref<UiImage> GameBG;
  Ref<UiImage> ReplayBG;
};

/// Drives the timelines, sets the stage for a replay and feeds the video. Its calls come in this order: Init, Record,
/// Crash, StopRecording, Recast, Replay, RecReplay, StopReplay.
class RecordingManager : public BehaviourSingleton<RecordingManager> {
 public:
  void Init();
  void Record();
  void AddFrame();
  void Crash();
  void StopRecording();

  /// The run's rider is gone by the time of the replay: `dummy` plays its part.
  void Recast(RecordedPlayer& dummy);
  void Replay();
  /// Also puts back what `Replay` changed.
  void StopReplay();
  void Restart(float startTime);
  void ResetTrail();
  void RecBoost(bool isOn);
  void RecCrash(bool isDown);
  /// The speed of the game's clock, so that the world slows down with the rider.
  void SetPace(float scale);
  void SetBGValues();
  GameObject* GetBackground() const { return RecBG.Get(); }
  RecObjectManager* GetObjectManager() const { return RecObjMan.Get(); }

  void RecReplay();
  void FinishedRecSetup() { StartRecReplay(); }
  void StartRecReplay();
  void StartingReplay();
  /// The end of one frame of the video; the stamp is in nanoseconds.
  void Eof(std::int64_t timeStamp, const std::vector<float>& samples);
  void EndReplay(float TimeTaken);
  void StopRecEarly();

  std::vector<Ref<Timeline>> timelines;
  /// Seconds between samples, before and after a crash.
  float Accuracy = 0.5f;
  float CrashAccuracy = 0.02f;
  Ref<SegmentReplay> SegmentManager;
  Ref<GameEngine> engine;
  Ref<Run::RecordCamera> RecCam;
  Ref<ImageRecorder> imageRec;
  /// What is laid over the video.
  Ref<GameObject> RecCanvas;
  /// The world bends around this during a replay.
  Ref<GameObject> RecordedPivot;
  Ref<GameObject> gameBG;
  Ref<GameObject> RecBG;
  Ref<ParticleSystem> Trail;
  std::vector<BackgroundTarget> BGArray;
  Ref<RecObjectManager> RecObjMan;
  /// The rider that is being recorded is down.
  bool crashed = false;
  /// Of the render pass, 0..1.
  float RenderProgress = 0;

 private:
  void OnDestroy() override;
  bool HasPivot() const;
  Routine SetUpReplay();

  Ref<RecordedPlayer> player;
  Subscription settingUp;
  /// The run's bend, while the replay has its own.
  struct BendState {
    Ref<GameObject> pivot;
    bool enabled = false;
  };
  std::optional<BendState> bendOfRun;
};

}  // namespace Pelmar
