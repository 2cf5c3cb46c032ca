#include "game/extras/replay/ReplayDirector.h"

#include "engine/core/Time.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/controls/Button.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/StandInRider.h"
#include "game/extras/replay/RecPanelManager.h"
#include "game/extras/replay/RecordCamera.h"
#include "game/extras/replay/RecordedPlayer.h"
#include "game/extras/replay/RecordingManager.h"
#include "game/extras/replay/Timeline.h"
#include "game/extras/replay/recordedObject.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/shell/UILocker.h"
#include "game/state/IStateHolder.h"

namespace Pelmar {
namespace {

/// What the camera sees behind the rider.
constexpr float kTrackBehindRider = 5;

}  // namespace

void ReplayDirector::Start() {
  Broker::Receive<Run::GameStartedMessage>().First().Subscribe(UntilDestroyed(), [this] { StartRoutine(RecordRun()); });
  recorder->engine->EndScreenOpened().Subscribe(UntilDestroyed(), [this](DisplayOptions options) { Offer(options); });
  watchButton->Clicked().Subscribe(UntilDestroyed(), [this] { StartRoutine(Open()); });
  panel->Closed().Subscribe(UntilDestroyed(), [this] { Close(); });
}

Routine ReplayDirector::RecordRun() {
  const Ref<CharacterSetupScript> rider = ActiveCharacterManager::Instance()->Character();
  // The first slot must already exist, since front() needs a non-empty list. Init appends the
  // pivot and the hips behind it.
  timeline->Targets.front() = rider->CharacterControllerGO;
  sprayColor = rider->PlayerTrail->settings.startColor;
  recorder->Init();
  recorder->Record();
  while (recorder->engine->Running) co_await EndOfFrame();
  // Crash takes its sample before the flag below is set, so the frame at the end of the run still
  // counts as upright and only later ones are marked as crashed.
  recorder->Crash();
  recorder->crashed = rider && rider->PuppetRigScript->state == PuppetRig::State::Dead;
  co_await RealSeconds(aftermath);
  co_await EndOfFrame();
  FinishRecording();
}

void ReplayDirector::FinishRecording() {
  // Both RecordRun and Offer end up here. Whichever comes first stops the recording, and the other
  // finds the flag cleared and does nothing.
  if (!timeline->recording) return;
  recorder->StopRecording();
  // Or the wait on the end screen would push the run out of their tracks.
  for (recordedObject* object : recorder->engine->Track().GetAllInChildren<recordedObject>()) object->recording = false;
}

void ReplayDirector::KeepToStandingTrack() {
  const GameEngine& engine = *recorder->engine;
  if (engine.aliveSegments.empty()) return;
  // With the oldest standing segment centred at z 100 and a segment size of 40, the edge is 100 -
  // 20 + 5 = 85. Frames are dropped from the old end until the rider's body is at 85 or beyond.
  const float edge = engine.aliveSegments.front()->Object().Position().z - engine.segmentSize / 2 + kTrackBehindRider;
  std::deque<Frame>& track = timeline->Track;
  while (!track.empty() && track.front().Positions.front().z < edge) track.pop_front();
}

void ReplayDirector::Offer(DisplayOptions options) {
  FinishRecording();
  KeepToStandingTrack();
  // The window is 0 for an empty track or a single frame, so the button stays hidden when there is
  // no motion to show.
  watchButton->Object().SetActive(!Has(options, DisplayOptions::HideShare) && timeline->Window() > 0);
}

Routine ReplayDirector::Open() {
  Bag untilOpen;
  UILocker::Hold(untilOpen);
  standIn->Object().SetActive(true);
  if (!standIn->Character()) {
    standIn->slots.Equip(Player().LastPlayedCharacter());
    while (!standIn->Character()->isReady) co_await NextFrame();
    CharacterSetupScript& rider = *standIn->Character();
    for (auto* spray : rider.PlayerTrail->Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
      spray->settings.startColor = sprayColor;
    }
    // Replaces the first dummy, the body; Recast replaces the last one, the hips, and the local
    // bones.
    timeline->ReplayDummys.front() = rider.CharacterControllerGO;
    recorder->Recast(rider.Object().Add<RecordedPlayer>());
  }
  recorder->Replay();
  // The setup in Replay waits a frame before it stages anything, so the end screen and the run's
  // camera stay on that long too.
  co_await NextFrame();

  for (const Ref<Component>& part : endScreenParts) part->SetEnabled(false);
  recorder->engine->GamePlayCamera->Object().SetActive(false);
  panel->RecCam->GetPath().empty() ? panel->TurnOnShareChoiceMenu() : panel->TurnOnSharingMenu();
}

void ReplayDirector::Close() {
  recorder->StopReplay();
  standIn->Object().SetActive(false);
  recorder->engine->GamePlayCamera->Object().SetActive(true);
  for (const Ref<Component>& part : endScreenParts) part->SetEnabled(true);
}

}  // namespace Pelmar
