/*
 * Drives the practice slope from fade-in to the load of the splash screen. Awake decides whether
 * the tutorial is wanted at all; if not, it goes straight to the next scene. Otherwise routines
 * open the scene and raise the speed, each physics step hands that speed to the rider and pushes
 * him sideways, and taps reverse the push. Taps also go to the teacher, which paces the spoken
 * steps. The skipping flag makes sure that only one way out is taken.
 */
#include "game/extras/tutorial/TutorialSceneEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTweens.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/TrailController.h"
#include "game/extras/tutorial/InfiniteParallax.h"
#include "game/extras/tutorial/TutorialBubble.h"
#include "game/extras/tutorial/TutorialTeacher.h"
#include "game/extras/tutorial/TutorialTiles.h"
#include "game/run/camera/AutoCamModified.h"
#include "game/state/StateHolder.h"

namespace Pelmar {
namespace {

constexpr float kFadeInSeconds = 2;
constexpr float kSecondsBeforeSkip = 2;
constexpr float kSkipFadeSeconds = 1 / 1.2f;
constexpr float kSidePush = 10000;
constexpr float kSidePushGrowsFor = 3;
const Vec3 kStumblePush{0, 250, -180};

}  // namespace

void TutorialSceneEngine::Awake() {
  STATE_HOLDER = World::Get<SceneManager>().FindComponent<StateHolder>();
  const PlayerLocalData& settings = STATE_HOLDER->LocalData();
  const bool wanted = settings.TutorialMode.Value();
  Log::Info(std::string("TUD MODE") + (wanted ? "True" : "False"));
  if (!wanted || settings.MuteAllSounds.Value()) {
    for (AudioSource* source : Object().GetAllInChildren<AudioSource>()) source->SetEnabled(false);
  }
  if (!wanted) {
    // Makes a later ReadyBtnClicked return at once, so the next scene is not loaded twice.
    skipping = true;
    SetEnabled(false);
    teacher->SetEnabled(false);
    StartRoutine(ProceedToNextLevel(true));
    return;
  }
  Log::Info("Tutorial Engine");
  teacher->SetUp();
  SetFader(1);
  tiles->Begin();
  SkipTutorialBtn->interactable = false;
  skipTutorialText->alpha = 0;
}

void TutorialSceneEngine::Start() {
  makeTurnAs->SetVolume(Constants::MAKE_TURN_SOUND_VOLUME);
  character->SetIdle(false);
  character->ToggleFaceAnimation(false);
  character->PlayerRigidbody->isKinematic = false;
  character->PlayerTrail->Object().SetActive(true);
  character->CustomTrail->SetActive(true);
  StartRoutine(RampSpeed());
  StartRoutine(Open());
}

// The start that follows makes its own hub.
void TutorialSceneEngine::OnDestroy() {
  if (STATE_HOLDER) Destroy(STATE_HOLDER->Object());
}

Routine TutorialSceneEngine::Open() {
  for (float t = 0; t < 1; t += Time::Delta() / kFadeInSeconds) {
    // ProceedToNextLevel is darkening the same fader by now, and the two would work against each
    // other.
    if (skipping) co_return;
    SetFader(1 - t);
    co_await EndOfFrame();
  }
  SetFader(0);
  // Must follow SetFader, which switches the layer on at any opacity, even 0.
  faderImage->Object().Parent()->SetActive(false);
  teacher->bubble->openPopup();
  co_await Seconds(0.1);
  StartRoutine(teacher->SmartTutorialLoop());
  co_await Seconds(kSecondsBeforeSkip);
  SkipTutorialBtn->interactable = true;
  Tweens::Fade(*skipTutorialText, 1, kSkipFadeSeconds);
}

Routine TutorialSceneEngine::RampSpeed() {
  for (;;) {
    // With the defaults the factor goes 2.5, 3.0, 3.5 and then stays at 3.8. The loop never ends,
    // so it also climbs back after RunBoost has set a lower value.
    SpeedModifierFactor = std::min(SpeedModifierFactor + 0.5f, maxSpeedModifierFactor);
    co_await Seconds(0.2);
  }
}

void TutorialSceneEngine::FixedUpdate() {
  character->PuppetRigRef->speedModifierGE = SpeedModifierFactor;
  if (!character->PuppetRigRef->onGround) return;
  timeSinceChange += Time::Delta();
  // The push grows with the time on the ground: at strength 1 it is 5000 half a second after a
  // turn and 30000 from three seconds on, before the step's length is applied.
  const float push = std::min(timeSinceChange, kSidePushGrowsFor) * SideMovementStrength * kSidePush;
  character->PlayerRigidbody->AddForce(kRight * (turnLeft ? -push : push) * Time::Delta());
}

// By the frame, not by the step: the rider is drawn between steps, and the scenery would judder against it.
void TutorialSceneEngine::LateUpdate() {
  // The default mask drops the rider's height, so the pivot's height comes from the offset alone.
  PivotPoint->SetPosition(character->CharacterControllerGO->Position() * PivotPointMask + PivotDesiredPositionOffest);
  ParalaxScript->UpdateParalaxLayers(Vec2(acScript->Object().Position()));
}

void TutorialSceneEngine::toggleDirection() {
  // Comes before the ground check, so taps in the air count for the teacher too.
  teacher->RegisterTouch();
  if (!character->PuppetRigRef->onGround) return;
  // The push in the new direction builds up from zero.
  timeSinceChange = 0;
  turnLeft = !turnLeft;
  PlayTurnSound();
}

void TutorialSceneEngine::PlayTurnSound() { makeTurnAs->Play(); }

void TutorialSceneEngine::EnqueueNewSegments(Vec3 localpos) { tiles->EnqueueNewSegments(localpos); }

void TutorialSceneEngine::loseBalance() {
  balancelostTimer = balancelostmaxduration;
  // Only the first call starts the routine and reads the turn speed. A second routine would read
  // the 0 set during the stumble and restore that at its end.
  if (!std::exchange(balancelost, true)) StartRoutine(Stumble(character->PuppetRigRef->turnSpeed));
}

Routine TutorialSceneEngine::Stumble(float turnSpeed) {
  constexpr float kStep = 0.1f;
  character->PuppetRigRef->turnSpeed = 0;
  while (balancelostTimer > 0) {
    for (const PuppetRig::Muscle& muscle : character->PuppetRigScript->Muscles()) {
      muscle.rigidbody->AddForce(kStumblePush);
    }
    balancelostTimer -= kStep;
    co_await Seconds(kStep);
  }
  character->PuppetRigRef->turnSpeed = turnSpeed;
  balancelostTimer = 0;
  balancelost = false;
}

void TutorialSceneEngine::Boost(float) {
  if (std::exchange(boosting, true)) {
    // With the defaults, calls in quick succession give 2.5, then 5, then 7 seconds instead of
    // 7.5. The quarter must not exceed the maximum, or std::clamp is undefined.
    boostTimer = std::clamp(boostTimer + quarterBoostDuration, quarterBoostDuration, maxBoostDuration);
    return;
  }
  boostTimer = quarterBoostDuration;
  // Both factors are noted now and put back when the boost ends, whatever has changed them
  // meanwhile.
  StartRoutine(RunBoost(SpeedModifierFactor, maxSpeedModifierFactor));
}

Routine TutorialSceneEngine::RunBoost(float curMod, float MaxMod) {
  constexpr float kStep = 0.25f;
  const Ref<TrailController> trail = character->CustomTrail->Get<TrailController>();
  trail->Boost();
  while (boostTimer > 0) {
    boostTimer -= kStep;
    co_await Seconds(kStep);
  }
  maxSpeedModifierFactor = MaxMod;
  SpeedModifierFactor = curMod;
  trail->EndBoost();
  boosting = false;
}

void TutorialSceneEngine::ReadyBtnClicked(bool skiptransition) {
  if (std::exchange(skipping, true)) return;
  teacher->Complete();
  StartRoutine(ProceedToNextLevel(skiptransition));
}

void TutorialSceneEngine::NotYetBtnClicked() { teacher->Complete(); }

Routine TutorialSceneEngine::ProceedToNextLevel(bool skiptransition) {
  // Awake reads this setting, so the next visit to this scene passes straight through.
  STATE_HOLDER->LocalData().TutorialMode.Set(false);
  const AsyncOperationPtr asyncLoad =
      World::Get<SceneManager>().LoadAsync(Scenes::kSplashScreen, SceneManager::LoadMode::Single);
  // Holds the loaded scene back until the screen is dark.
  asyncLoad->allowSceneActivation = false;
  // Starts from the present opacity: a fader at 0.4 needs another 0.6 seconds, and there is no
  // jump.
  for (float t = faderImage->color.a; t < 1 && !skiptransition; t += Time::Delta()) {
    SetFader(t);
    co_await EndOfFrame();
  }
  SetFader(1);
  co_await EndOfFrame();
  asyncLoad->allowSceneActivation = true;
}

void TutorialSceneEngine::SetFader(float opacity) {
  faderImage->Object().Parent()->SetActive(true);
  faderImage->color = Color::Hex(0x000000, opacity);
}

}  // namespace Pelmar
