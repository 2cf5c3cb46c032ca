/*
 * Runs the ordinary game by answering the screens' messages. As the initial flow it waits for the
 * core start, queues the loading tasks, and calls Arm once the requested scene has started. After
 * a tutorial it enters through Arm alone, because the game is already running.
 */
#include "game/shell/flows/StandardFlow.h"

#include "engine/core/Log.h"
#include "engine/rx/Rx.h"
#include "game/framework/Logger.h"
#include "game/menu/prompts/UpdateAppPopup.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/taptoplay/TapToPlayController.h"
#include "game/run/taptoplay/TapToPlayHands.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core::inline Flows {
namespace {

Stream<> SceneStarted(Mode mode) {
  if (mode == Mode::Menu) return Broker::Receive<MenuSceneStartedMessage>().AsUnit().DelayFrame(1);
  if (mode == Mode::AR) return Broker::Receive<ARSceneStartedMessage>().AsUnit();
  return Broker::Receive<RunSceneStartedMessage>().AsUnit();
}

}  // namespace

void StandardFlow::ArmAsInitial() {
  AbstractFlow::ArmAsInitial();
  // Can't wait for Arm: the menu's starting message comes before its loading tasks are queued,
  // while Arm follows only when the loading screen is gone.
  ListenForMenuStarts();
  ReceiveSingleMessage<CoreStartMessage>([this](const CoreStartMessage& message) { OnCoreStart(message); });
}

void StandardFlow::Arm() {
  AbstractFlow::Arm();
  ReceiveMessage<DisplayTapToStartMessage>(OnDisplayTapToStart);
  ReceiveMessage<Run::GameStartedMessage>(OnGameStarted);
  ListenForMenuStarts();
  ReceiveMessage<EndRunMessage>(OnEndRun);
}

void StandardFlow::ListenForMenuStarts() {
  // An initial start comes here twice, from ArmAsInitial and from Arm. A second subscription would
  // queue the gear loading twice for one menu start.
  if (!menuStarts) menuStarts = ReceiveMessage<MenuSceneStartingMessage>(OnMenuStating);
}

void StandardFlow::OnCoreStart(const CoreStartMessage& message) {
  const std::string_view scene = NameOf(message.Mode);
  // Subscribed before the scene load is queued, so that the started message can't slip by.
  SceneStarted(message.Mode).First().Subscribe(UntilDisabled(), [this] { Arm(); });
  SplashScreenTaskManager& tasks = *SplashScreenTaskManager::Instance();
  tasks.EnqueueTask("Initialize", Initialize).EnqueueTask("Initialize character", InitializeActiveCharacterManager);
  EnqueueLoadSceneTask(tasks, "Starting game", scene);
}

Stream<> StandardFlow::Initialize() {
  UpdateAppPopup& popup = *UpdatePopupInstance::Instance();
  popup.Initialize(Hub().UpdateRelatedData());
  // Without the prompt an empty stream is returned, which leaves the task nothing to wait for.
  return popup.TogglePleaseUpdatePopup() ? popup.Closed().First() : Stream<>();
}

void StandardFlow::OnMenuStating() {
  SplashScreenTaskManager::Instance()->EnqueueTask("Loading gear", [] {
    // Without these an item merely keeps its first look.
    return Hub().LoadStagesBundles().Catch([](const Error& error) {
      // The error ends here as a log entry and an empty stream, and so doesn't fail the loading
      // task.
      Logger::LogException("StandardFlow", error);
      return Stream<>();
    });
  });
}

void StandardFlow::OnDisplayTapToStart() {
  Run::TapToPlayControllerInstance::Instance()->Display();
  Run::TapToPlayHandsInstance::Instance()->FadeIn();
}

void StandardFlow::OnGameStarted() { Run::TapToPlayHandsInstance::Instance()->FadeOut(); }

void StandardFlow::OnEndRun(const EndRunMessage& message) {
  GameEngine::Instance()->EndRun(message.LevelResult, DisplayOptions::None);
}

}  // namespace Pelmar::Core::inline Flows
