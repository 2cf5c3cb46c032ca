/*
 * Passes the run's recording calls on to the timelines and sets up the scene in which they play
 * back. Replay starts a routine that swaps the backgrounds, saves the run's world bend, sets the
 * replay's own and then hands this manager to the timelines, which call back into it for restarts,
 * trail, boost, crash and pace. The saved bend doubles as the sign that a replay is staged:
 * StopReplay, StopRecEarly and OnDestroy look at it before they reset the clock or restart the
 * timelines.
 */
#include "game/extras/replay/RecordingManager.h"

#include "engine/core/Time.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterRecordingReferece.h"
#include "game/character/TrailController.h"
#include "game/extras/replay/ImageRecorder.h"
#include "game/extras/replay/RecObjectManager.h"
#include "game/extras/replay/RecordCamera.h"
#include "game/extras/replay/RecordedPlayer.h"
#include "game/extras/replay/SegmentReplay.h"
#include "game/extras/replay/Timeline.h"
#include "game/run/GameEngine.h"
#include "game/run/RunInstances.h"

namespace Pelmar {
namespace {

/// The panel's own animations run on the same clock, and mustn't stand still.
constexpr float kSlowestPace = 0.1f;
constexpr float kFastestPace = 8;

}  // namespace

void RecordingManager::Init() {
  const CharacterRecordingReferece& rider = *ActiveCharacterManager::Instance()->CharacterRecordingReferece();
  Trail = rider.Trail;
  for (const auto& timeline : timelines) timeline->Init(rider);
}

void RecordingManager::Record() {
  for (const auto& timeline : timelines) timeline->StartRecording(Accuracy);
}

void RecordingManager::AddFrame() {
  for (const auto& timeline : timelines) timeline->ExternallyAddFrame();
}

void RecordingManager::Crash() {
  AddFrame();
  for (const auto& timeline : timelines) timeline->ChangeAccuracy(CrashAccuracy);
}

void RecordingManager::StopRecording() {
  for (const auto& timeline : timelines) timeline->StopRecording();
}

// The dummy's object must already carry a CharacterRecordingReferece, which is dereferenced
// unchecked. From here on boost and crash go to the dummy.
void RecordingManager::Recast(RecordedPlayer& dummy) {
  const auto& standIn = *dummy.Object().Get<CharacterRecordingReferece>();
  player = dummy;
  Trail = standIn.Trail;
  for (const auto& timeline : timelines) timeline->Recast(standIn);
}

void RecordingManager::Replay() {
  // Ends a setup that is still waiting for its frame, so that two quick calls don't stage the
  // replay twice.
  settingUp.Dispose();
  settingUp = StartRoutine(SetUpReplay());
}

bool RecordingManager::HasPivot() const {
  if (RecordedPivot) return true;
  Logger::LogWarning(this, "RECORDED PIVOT IS NOT SET, CURRENTLY STOPPING RECCORDING TO ENSURE NO CRASH");
  return false;
}

Routine RecordingManager::SetUpReplay() {
  co_await NextFrame();
  if (RecBG) {
    SetBGValues();
    RecBG->SetActive(true);
    if (gameBG) {
      gameBG->SetActive(false);
    } else {
      Logger::LogWarning(this, "PLEASE UPDATE gameBG IN RECORDING MANAGER, ADD IN THE GAMEPLAY BG CANVAS");
    }
  }
  // Without a pivot the routine ends with only the backgrounds swapped. The saved bend stays
  // empty, so StopReplay puts the backgrounds back and leaves bend, camera and clock alone.
  if (!HasPivot()) co_return;

  WorldBendController& bend = *WorldBendControllerInstance::Instance();
  // Saved only once: a second Replay without a StopReplay in between would otherwise store the
  // replay's own pivot as the run's.
  if (!bendOfRun) bendOfRun = BendState{bend.pivotPoint, bend.Enabled()};
  bend.pivotPoint = RecordedPivot;
  bend.SetEnabled(true);
  RecCam->Object().SetActive(true);
  // The segments must be gathered before the timelines start, because each pass of their loop
  // calls Restart, which resets them.
  SegmentManager->SetSegmentQueue(engine->Track());
  for (const auto& timeline : timelines) timeline->ReplayClip(*this);
}

void RecordingManager::StopReplay() {
  // Comes first, or a setup still waiting for its frame would stage the replay after it has been
  // stopped.
  settingUp.Dispose();
  for (const auto& timeline : timelines) timeline->StopReplayClip();
  if (RecBG) RecBG->SetActive(false);
  if (gameBG) gameBG->SetActive(true);
  if (!bendOfRun) return;

  WorldBendController& bend = *WorldBendControllerInstance::Instance();
  bend.pivotPoint = bendOfRun->pivot;
  bend.SetEnabled(bendOfRun->enabled);
  bendOfRun.reset();
  RecCam->Object().SetActive(false);
  Time::SetScale(1);
}

void RecordingManager::OnDestroy() {
  // The time scale is global and outlasts this object, so a scene closed in mid-replay must not
  // leave the last pace behind.
  if (bendOfRun) Time::SetScale(1);
}

void RecordingManager::Restart(float startTime) {
  if (Trail) Trail->Clear();
  if (player && player->Trails) player->Trails->ResetTemporaryEffects();
  // The dummy is about to jump from the end of the clip to its start. It stays off the track until
  // the timeline's second step calls ResetTrail, when the first pose has already been applied.
  if (player) player->SetOnTrack(false);
  SegmentManager->Reset(startTime);
}

void RecordingManager::ResetTrail() {
  if (player) player->SetOnTrack(true);
  if (Trail) return Trail->Play();
  Logger::LogWarning(this, "PLEASE ASSIGN THE RECORDED DUMMYS TRAIL TO THE RECORDING MANAGERS TRAIL VARIABLE");
}

void RecordingManager::RecBoost(bool isOn) {
  player ? player->SetBoosting(isOn) : ActiveCharacterManager::Instance()->RecBoost(isOn);
}

void RecordingManager::RecCrash(bool isDown) {
  if (player) player->SetCrashed(isDown);
}

// With these limits a pace of 0 becomes 0.1 and one of 12 becomes 8.
void RecordingManager::SetPace(float scale) { Time::SetScale(std::clamp(scale, kSlowestPace, kFastestPace)); }

void RecordingManager::SetBGValues() {
  for (const auto& [game, replay] : BGArray) {
    replay->sprite = game->sprite;
    replay->Object().SetActive(game->Object().ActiveSelf());
    replay->Rectangle().SetAnchoredPosition(game->Rectangle().AnchoredPosition());
  }
}

void RecordingManager::RecReplay() {
  Logger::Log(this, "RecREplay called");
  Logger::Log(this, "RecCam:" + RecCam->Object().name);
  if (!HasPivot()) return;
  RenderProgress = 0;
  RecCam->RecordNextLoop();
  RecCanvas->SetActive(true);
  imageRec ? imageRec->RenderFrames(*this) : StartRecReplay();
}

void RecordingManager::StartRecReplay() {
  for (const auto& timeline : timelines) timeline->RecReplayClip(*this);
}

void RecordingManager::StartingReplay() { RecCam->StartOfReplay(); }

void RecordingManager::Eof(std::int64_t timeStamp, const std::vector<float>& samples) {
  if (imageRec) imageRec->Eof();
  RecCam->Eof(timeStamp, samples);
}

void RecordingManager::EndReplay(float TimeTaken) {
  RecCam->EndOfReplay();
  RecCam->ReportTimeTaken(TimeTaken);
  // A clip may be shorter than the intro.
  if (imageRec) imageRec->StopRecording();
  RecCanvas->SetActive(false);
}

void RecordingManager::StopRecEarly() {
  // Sends the timelines back to their loop only while the replay is staged; after StopReplay that
  // would start them on a stage already cleared.
  if (bendOfRun) {
    for (const auto& timeline : timelines) timeline->StopRecReplayEarly();
  }
  if (imageRec) imageRec->StopRecording();
  RecCam->Stop();
  RecCanvas->SetActive(false);
}

}  // namespace Pelmar
