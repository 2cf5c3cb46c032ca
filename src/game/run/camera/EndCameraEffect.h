#pragma once

#include "engine/core/Time.h"
#include "game/framework/Game.h"

namespace Pelmar {

class AutoCamModified;
class CharacterRecordingReferece;
class PlayerFollower;

/// The end of a run on screen: the camera closes in and swings round, in slow motion.
class EndCameraEffect : public Component {
 public:
  /// At the run's start.
  void Init();
  void Run();
  void StartSlowdown();
  /// The durations are real seconds. A pause holds it.
  Routine ChangeTimeSpeed(float TargetTimeScale, float slowdownDuration, float idleDuration, float speedUpDuration);
  void CleanUp();
  void StopCamFollowing();

  Ref<AutoCamModified> Camera;
  Ref<PlayerFollower> camTarget;
  float ZoomDistance = 1;
  float ZoomTime = 1;
  /// Degrees; the side is chosen by where the rider is.
  float RotatePos = 0;
  float RotateTime = 1;
  /// From this far right of the track's middle on, the camera swings to the other side.
  float otherSideFrom = 18;

 private:
  void OnDisable() override;
  Routine Ramp(float from, float to, float duration);
  void FreezeBend();

  Ref<GameObject> playerModel;
  Ref<CharacterRecordingReferece> recRef;
  /// The physics step from before the effect.
  float fixedDeltatimeDefault = Time::FixedDelta();
  bool slowed = false;
};

}  // namespace Pelmar
