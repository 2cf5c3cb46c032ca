/*
 * Loads straight into the first level and helps the player through it. Each run start sets up
 * hints and a gentler rider, both bound to distances along the track. Those subscriptions sit in
 * runDisposables, which is cleared when a run ends and when the tap-to-start layer shows, so none
 * carries over into the next attempt. Recording, restarting and completing are left to runs.
 */
#include "game/shell/flows/TutorialStage1Flow.h"

#include "game/character/ActiveCharacterManager.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/levels/LevelDescriptor.h"
#include "game/run/Messages.h"
#include "game/run/taptoplay/TapToPlayController.h"
#include "game/run/taptoplay/TapToPlayHands.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/state/RunStatistics.h"
#include "game/state/StateHolder.h"

namespace Pelmar::Core::inline Flows {
namespace {

using TaskObservables = SplashScreenTaskManager::TaskObservables;

constexpr float kAssistedMaxSpeed = 3.5f;
constexpr float kAssistedTurnFactor = 0.95f;
constexpr int kLeftHandMetres = 50;
constexpr int kRightHandMetres = 80;
constexpr int kNoHandsMetres = 120;

Run::TapToPlayHands& Hands() { return *Run::TapToPlayHandsInstance::Instance(); }

}  // namespace

void TutorialStage1Flow::ArmAsInitial() {
  AbstractFlow::ArmAsInitial();
  runs.Listen();
  ReceiveSingleMessage<CoreStartMessage>(OnCoreStart);
  ReceiveMessage<DisplayTapToStartMessage>([this] { OnDisplayTapToStart(); });
  ReceiveMessage<Run::GameStartedMessage>([this] { OnGameStarted(); });
  ReceiveMessage<EndRunMessage>([this] { runDisposables.Clear(); });
}

void TutorialStage1Flow::OnCoreStart() {
  SplashScreenTaskManager& tasks = *SplashScreenTaskManager::Instance();
  tasks.EnqueueTask("Loading map", [] {
    // The loader reports into the same notifier that is returned beside the stream, so the task's
    // progress can be followed while it loads.
    const ProgressNotifier progress;
    return TaskObservables(Hub().LoadLevelSelector(progress.Sink()).AsUnit(), progress);
  });
  tasks.EnqueueTask("Loading track", [] {
    const ProgressNotifier progress;
    return TaskObservables(StateHolder::Instance()->LoadLevel(LevelShortCode, progress.Sink()).AsUnit(), progress);
  });
  EnqueueLoadSceneTask(tasks, "Building track", NameOf(Mode::Run));
}

void TutorialStage1Flow::OnDisplayTapToStart() {
  runDisposables.Clear();
  // The first start makes the count 1, and the welcome is shown; from the second on, 2 > 1 skips
  // it.
  const bool skipWelcome = ++startsCount > 1;
  tapToPlayTutorialSequenceDisposable =
      Run::TapToPlayControllerInstance::Instance()->DisplayWithTutorialSequence(skipWelcome);
}

void TutorialStage1Flow::OnGameStarted() {
  Hands().HalfFadeOutBothHandsAndMoveToTheCenter();
  Hands().SetStaticAnimation();
  // The left hand is animated from 50 metres and the right from 80; both are gone from 120.
  AtDistance(kLeftHandMetres, [] { Hands().AnimateLeftHand(); });
  AtDistance(kRightHandMetres, [] { Hands().AnimateRightHand(); });
  AtDistance(kNoHandsMetres, [] { Hands().FadeOutAndDisableBothHands(); });
  Assist();
}

void TutorialStage1Flow::Assist() {
  const auto rider = ActiveCharacterManager::Instance();
  // The exchange sets the assisted limit and keeps the old one for later. The turn speed is scaled
  // instead of replaced: 100 would become 95.
  const float maxSpeed = std::exchange(rider->MaxSpeedModifierFactor, kAssistedMaxSpeed);
  const float turnSpeed = rider->TurnSpeed();
  rider->SetTurnSpeed(turnSpeed * kAssistedTurnFactor);
  // Assistance ends at the distance of the first star. The old values are captured by copy, since
  // the action runs long after this method has returned.
  AtDistance(Hub().LoadedLevel()->Descriptor->Star1(), [=] {
    rider->MaxSpeedModifierFactor = maxSpeed;
    rider->SetTurnSpeed(turnSpeed);
  });
}

void TutorialStage1Flow::AtDistance(int metres, std::function<void()> action) {
  // Tests for at least the mark, because the distance may step over it: 49 and then 51 still
  // triggers 50. First keeps the later values from running the action again.
  RunStatistics::Instance()
      .DistancePassed()
      .Where([metres](int passed) { return passed >= metres; })
      .First()
      .Subscribe(runDisposables, std::move(action));
}

}  // namespace Pelmar::Core::inline Flows
