/*
 * Ends a run by aiming the camera at a follower of the rider's hips, closing in, swinging round
 * and slowing time. Init must come before Run, which uses the rider and recording references it
 * finds. The slow motion is a single routine whose ramps wait while the game is paused, and
 * CleanUp puts speed, pitch and physics step back.
 */
#include "game/run/camera/EndCameraEffect.h"

#include "engine/core/Time.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterRecordingReferece.h"
#include "game/character/CharacterSetupScript.h"
#include "game/framework/Constants.h"
#include "game/run/GameEngine.h"
#include "game/run/RunInstances.h"
#include "game/run/camera/AutoCamModified.h"
#include "game/run/camera/PlayerFollower.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar {
namespace {

void SetSpeed(float scale) {
  Time::SetScale(scale);
  if (const auto audio = AudioManager::Instance()) audio->SetPitch(scale);
}

// A time scale of zero is what counts as a pause here.
Routine WhilePaused() {
  while (Time::Scale() == 0) co_await NextFrame();
}

}  // namespace

void EndCameraEffect::Init() {
  const Ref<CharacterSetupScript> character = ActiveCharacterManager::Instance()->Character();
  playerModel = character->CharacterControllerGO;
  recRef = character->Object().Get<CharacterRecordingReferece>();
  camTarget->PlayerTarget = recRef->GetHips();
}

void EndCameraEffect::Run() {
  recRef->RecordingMode();
  fixedDeltatimeDefault = Time::FixedDelta();
  FreezeBend();
  Camera->SetTarget(&camTarget->Object());
  StartSlowdown();
  Camera->ZoomCam(ZoomDistance, ZoomTime);
  // Measured from the track's offset. With otherSideFrom at 18, a rider at 17 gets the negative
  // angle and one at 18 the positive, whatever the sign of RotatePos.
  const float across = playerModel->Position().x - GameEngine::Instance()->xoffset;
  Camera->RotateCamToPos(across < otherSideFrom ? -std::abs(RotatePos) : std::abs(RotatePos), RotateTime);
}

void EndCameraEffect::FreezeBend() {
  // Takes the position once, so later moves of the character's pivot point no longer shift the
  // bend.
  GameObject& pivot = Object().AddChild("Last pivot");
  pivot.SetPosition(ActiveCharacterManager::Instance()->PivotPointPosition());
  WorldBendControllerInstance::Instance()->pivotPoint = pivot;
}

void EndCameraEffect::StartSlowdown() {
  using namespace Constants;
  StartRoutine(
      ChangeTimeSpeed(CRASH_TARGETED_SLOWFACTOR, CRASH_DURATION_SLOWDOWN, CRASH_DURATION_IDLE, CRASH_DURATION_SPEEDUP));
}

// TargetTimeScale must be above zero: the speed-up begins by setting it, and would then wait on it
// as on a pause.
Routine EndCameraEffect::ChangeTimeSpeed(float TargetTimeScale, float slowdownDuration, float idleDuration,
                                         float speedUpDuration) {
  co_await WhilePaused();
  // Read only after the pause, when it can't be zero.
  const float normal = Time::Scale();
  slowed = true;
  co_await Ramp(normal, TargetTimeScale, slowdownDuration);
  co_await RealSeconds(idleDuration);
  co_await Ramp(TargetTimeScale, normal, speedUpDuration);
  co_await WhilePaused();
  CleanUp();
}

Routine EndCameraEffect::Ramp(float from, float to, float duration) {
  constexpr float kStep = 0.1f;
  // The steps stop short of `to`: 0.25 s gives shares of 0, 0.4 and 0.8. The speed-up then starts
  // from the exact target, and CleanUp sets the final 1.
  for (float elapsed = 0; elapsed < duration; elapsed += kStep) {
    co_await WhilePaused();
    SetSpeed(Math::Lerp(from, to, elapsed / duration));
    co_await RealSeconds(kStep);
  }
}

void EndCameraEffect::CleanUp() {
  slowed = false;
  SetSpeed(1);
  Time::SetFixedDelta(fixedDeltatimeDefault);
}

void EndCameraEffect::OnDisable() {
  // If the component goes mid-effect, time would otherwise stay slow; without an effect the time
  // scale is left alone.
  if (slowed) CleanUp();
}

void EndCameraEffect::StopCamFollowing() { camTarget->StopFollowing(); }

}  // namespace Pelmar
