/*
 * Starts each scene by putting its work on the splash screen's queue, so the order of the calls
 * here is the order of loading. The splash scene queues the core scene, whose entry creates the
 * state holder in Awake and queues the connection and the start message. The menu queues its data,
 * its map and its shop, then times its own message to the end of the loading screen. The run scene
 * queues nothing and only publishes.
 */
#include "game/shell/EntryPoints.h"

#include "game/character/ActiveCharacterManager.h"
#include "game/menu/map/MapController.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flows/Messages.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/state/StateHolder.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar {

using TaskObservables = SplashScreenTaskManager::TaskObservables;

void SplashScreen::EntryPoint::Start() {
  Rx::AfterFrames().Subscribe(UntilDestroyed(), [] {
    EnqueueLoadSceneTask(*SplashScreenTaskManager::Instance(), "Loading game core", Scenes::kCore);
  });
}

void Core::EntryPoint::Awake() {
  // Before there is a hub, which saves them at every pause.
  SessionStatisticsV2::Instance().PersistentStorage().Restore();
  // Only TestRun gets the test holder; any other mode gets the ordinary one.
  stateHolder = Instantiate(mode == Mode::TestRun ? testRunStateHolderTemplate : stateHolderTemplate);
}

void Core::EntryPoint::Start() { StartRoutine(StartGame()); }

Routine Core::EntryPoint::StartGame() {
  co_await NextFrame();
  AudioManager::Instance()->PlayMenuMusic(Constants::HomeScreenMusic);
  // The start message waits in the queue behind the connection, so it isn't published until
  // connecting has succeeded, even after several tries. Its empty name leaves the description
  // blank.
  SplashScreenTaskManager::Instance()
      ->EnqueueTask("Connecting to server", [hub = stateHolder] { return hub->ConnectToServer(); })
      .EnqueueTask({}, [self = Ref(this)] { return self->PublishCoreStartMessage(); });
}

Stream<> Core::EntryPoint::PublishCoreStartMessage() {
  TutorialFlowsManager& flows = *TutorialFlowsManager::Instance();
  // The flow is settled before the message goes out. Outside the menu mode it is always the
  // standard one. In menu mode, a player who has passed the first level without starting the
  // tutorial counts as having finished it, and anyone else keeps the flow as it stands.
  if (mode != Mode::Menu) {
    flows.ForceStandardFlow();
  } else if (flows.NotStartedYet() && stateHolder->FirstLevelPassed()) {
    flows.MarkTutorialCompleted();
    flows.ForceStandardFlow();
  }
  Broker::Publish(CoreStartMessage{mode});
  return Rx::Return();
}

void Menu::EntryPoint::Start() {
  Broker::Publish<MenuSceneStartingMessage>();
  const Ref<StateHolder> hub = StateHolder::Instance();
  SplashScreenTaskManager& tasks = *SplashScreenTaskManager::Instance();
  // The factory runs when its turn comes and again at each retry, so it captures its own handles
  // and not this component.
  tasks.EnqueueTask("Loading characters", [hub, notifier = progress] {
    return TaskObservables(hub->LoadShopPortraitDescriptor(notifier.Sink()), notifier);
  });
  tasks.EnqueueTask("Loading map", [hub, notifier = progress] {
    return TaskObservables(hub->LoadLevelSelector(notifier.Sink()).AsUnit(), notifier);
  });
  tasks.EnqueueTask("Preparing shop", [] { return ShopDataManager::Instance()->LoadShopData(); });
  tasks.EnqueueTask("Almost done", [] {
    Map::MapController::Instance()->Display();
    return Stream<>();
  });
  // Ends at once and leaves a timer running for the hide delay plus the fade, so the message comes
  // about when the screen has gone. That holds only while this is the last task in the queue.
  // Destroying the menu first cancels the message.
  tasks.EnqueueTask({}, [owner = UntilDestroyed(), seconds = tasks.HideDuration()] {
    Rx::Timer(seconds, Clock::Real).Subscribe(owner, [] { Broker::Publish<MenuSceneStartedMessage>(); });
    return Stream<>();
  });
}

void Menu::EntryPoint::OnDestroy() {
  if (const auto characters = ActiveCharacterManager::Instance()) characters->Reset();
}

void Run::EntryPoint::Start() {
  Rx::AfterFrames().Subscribe(UntilDestroyed(), [] {
    Broker::Publish<RunSceneStartedMessage>();
    Broker::Publish<DisplayTapToStartMessage>();
  });
}

}  // namespace Pelmar
