/*
 * Creates the rider, prepares it once it has settled, and starts, pauses and clears away its run.
 * `character` is the state that the methods share: the accessors check it, while the calls that
 * drive a run expect a rider. The usual order is CreateCharacter, StartGame, pauses as wanted,
 * then Reset. Subscriptions made in Start last as long as this object, and those of one rider go
 * into `untilReset`.
 */
#include "game/character/ActiveCharacterManager.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/PivotCameraRig.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/rx/Rx.h"
#include "engine/scene/SceneManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterRecordingReferece.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/TrailController.h"
#include "game/run/Layers.h"
#include "game/run/Messages.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core {
namespace {

constexpr float kTurnSpeedOnIce = 0.5f;

}  // namespace

void ActiveCharacterManager::Awake() {
  BehaviourSingleton::Awake();
  Layers::Apply();
  // Taken before a ride can move the pivot, since Reset puts it back here.
  pivotDesiredPositionOffest = pivotPoint->Position();
}

void ActiveCharacterManager::Start() {
  Broker::Receive<Run::OnIceMessage>().Subscribe(UntilDestroyed(), [this] { LoseBalance(kTurnSpeedOnIce); });
  Rx::Interval(Constants::GameDistanceRate).Subscribe(UntilDestroyed(), [this] {
    // This goes on between runs: without a rider the position is zero, and so is the distance. A z
    // of 12.6 counts as 13.
    distancePassed.Set(static_cast<int>(std::nearbyint(CharacterControllerPosition().z)));
  });
  Player()
      .ItemDataChanged()
      .Where([](const ItemData& item) { return Player().IsItemEquiped(item.ShortCode); })
      .DelayFrame(1)
      .Subscribe(UntilDestroyed(),
                 [this](const ItemData& item) { metaCharacterSlot.SetTexture(item.ShortCode, item.Stage); });
}

void ActiveCharacterManager::Update() {
  // `isPaused` turns true only at the physics step after a pause was asked for, so the sound may
  // go on until then.
  if (setupDone && !isPaused && !PlayerDeathEase) AudioManager::Instance()->PlayTurnSound();
}

Stream<> ActiveCharacterManager::CreateCharacter() {
  if (character) return Rx::Return();
  // Set before the rider is ready, so that a second call in the meantime doesn't make another.
  character = Hub().CharactersDescriptors().at(0).CreateInstance(Player().LastPlayedCharacter(), *originObject,
                                                                 overrideCharacterTemplate);
  AfterRiderHasSettled().Subscribe(untilReset, [this, made = character] {
    // A Reset or another rider may have come while this one was settling. Going on would make the
    // old rider the current one again.
    if (!made || made != character) return;
    SwapCharacter(*made, nullptr, false);
    metaCharacterSlot.SetTexture(made->characterShortcode, Player().GetItemData(made->characterShortcode).Stage);
  });
  return AfterRiderHasSettled();
}

// Records the rider and nothing more; the setup, the items and `setupDone` are left to
// SwapCharacter.
void ActiveCharacterManager::SetCharacter(CharacterSetupScript* rider) { character = rider; }

void ActiveCharacterManager::SwapCharacter(CharacterSetupScript& characterSetup, GameObject* characterToDelete,
                                           bool playSound) {
  // The new rider has to be recorded first, as the sound, the greeting and the setup below go by
  // `character`.
  character = characterSetup;
  if (characterToDelete) Destroy(*characterToDelete);
  if (playSound) AudioManager::Instance()->PlayFX(character->characterShortcode, true);
  character->WaveHand();
  character->Setup();
  metaCharacterSlot.EquipPlayerItems();
  setupDone = true;
}

void ActiveCharacterManager::Reset() {
  ResetRide();
  isPaused = true;
  pivotPoint->SetPosition(pivotDesiredPositionOffest);
  distancePassed.Set(0);
  if (character) {
    character->PlayerRigidbody->isKinematic = true;
    Destroy(character->Object());
  }
  // From here on the accessors give null or zero, and CreateCharacter makes a rider again.
  character = nullptr;
  setupDone = false;
}

GameObject* ActiveCharacterManager::PlayerObject() const {
  return character ? character->CharacterControllerGO.Get() : nullptr;
}

CharacterPuppet* ActiveCharacterManager::CharacterPuppet() const {
  return character ? character->PuppetRigRef.Get() : nullptr;
}

CharacterRecordingReferece* ActiveCharacterManager::CharacterRecordingReferece() const {
  // Inside this class the bare name means the method, so the type needs its namespace.
  return character ? character->Object().Get<Pelmar::CharacterRecordingReferece>() : nullptr;
}

TrailController* ActiveCharacterManager::Trail() const {
  return character ? character->CustomTrail->Get<TrailController>() : nullptr;
}

Vec3 ActiveCharacterManager::CharacterControllerPosition() const {
  return character ? PlayerObject()->Position() : Vec3(0);
}

Vec3 ActiveCharacterManager::CharacterControllerLocalPosition() const {
  return character ? PlayerObject()->LocalPosition() : Vec3(0);
}

// Unlike the accessors above, this one, the two setters below and StartGame don't check for a
// rider and need one.
float ActiveCharacterManager::TurnSpeed() const { return character->PuppetRigRef->turnSpeed; }

void ActiveCharacterManager::SetTurnSpeed(float turnSpeed) { character->PuppetRigRef->turnSpeed = turnSpeed; }

void ActiveCharacterManager::SetIdle(bool isIdle) { character->SetIdle(isIdle); }

void ActiveCharacterManager::StartGame() {
  speedModifierFactor = kInitialSpeedModifierFactor;
  finishing = false;
  // Without a rig the run still starts, and `gamePlayCamera` stays as it was. With one, its camera
  // is found even while inactive.
  if (auto* rig = World::Get<SceneManager>().FindComponent<PivotCameraRig>()) {
    rig->SetTarget(character->cameraTarget.Get());
    gamePlayCamera = rig->Object().GetInChildren<Camera>(Inactive::Include);
  }
  character->PlayerRigidbody->isKinematic = false;
  character->ToggleFaceAnimation(false);
  // This also drops a pause that was asked for but hasn't taken hold yet.
  Resume();
  SetIdle(false);
  AudioManager::Instance()->PlayFX(character->characterShortcode, true);
}

// A pause still waiting for its physics step counts as one, so a quick second call takes it back.
void ActiveCharacterManager::TogglePause() { isPaused || pendingPause ? Resume() : Pause(); }

void ActiveCharacterManager::Pause() {
  ShowTrails(false);
  speedModifierFactor = 0;
  // The speed factor is zero at once, but the flag waits for a physics step, so the ride isn't
  // marked as paused before the zero could be taken up.
  pendingPause = Rx::Every(Phase::Physics).First().Subscribe(untilReset, [this] {
    isPaused = true;
    // A rider in the air hasn't been handed the new speed, and would land and ride on.
    if (character) character->PuppetRigRef->speedModifierGE = 0;
  });
}

void ActiveCharacterManager::Resume() {
  // Without this, a waiting callback would set `isPaused` again at the next physics step. The
  // speed factor stays at the zero from Pause; only StartGame, before it calls this, gives it the
  // initial value.
  pendingPause.Dispose();
  ShowTrails(true);
  isPaused = false;
}

void ActiveCharacterManager::ShowTrails(bool shown) {
  // Pausing and resuming may happen without a rider, and then there is nothing to show or hide.
  if (!character) return;
  character->PlayerTrail->Object().SetActive(shown);
  character->CustomTrail->SetActive(shown);
}

Stream<> ActiveCharacterManager::SwitchToIdleAfterGrounded() {
  Subject<> landed;
  // The first value is just the state at the time of the call and is skipped. A rider on the
  // ground gives true, false, true: skipped, filtered out, landed. One already in the air needs
  // only the landing.
  Rx::EveryValueChanged([this] { return character && character->PuppetRigRef->onGround; })
      .Skip(1)
      .Where([](bool onGround) { return onGround; })
      .First()
      .Subscribe(untilReset, [this, landed] {
        // Idle comes first, so that whoever waits on the stream finds the rider idle already.
        SetIdle(true);
        landed.Resolve();
      });
  return landed;
}

}  // namespace Pelmar::Core
