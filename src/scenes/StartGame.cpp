/*
 * Brings the game up in a prepared world: it installs the options, connects the backend and then
 * asks for the first scene. In that order, the options and the connection are already in the world
 * when a scene is requested. IsLoading tells from the task manager, or failing that from the
 * loaded scenes, whether the start is still under way.
 */
#include "scenes/StartGame.h"

#include "base/Arguments.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Constants.h"
#include "game/framework/GameTypes.h"
#include "game/framework/loading/Observable.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/state/PlayerLocalData.h"
#include "scenes/extras/ExtraScenes.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/run/LevelTemplates.h"
#include "scenes/run/RunScene.h"
#include "scenes/shell/ShellScenes.h"
#include "services/backend/BackendConnection.h"

namespace Pelmar::Scenes {
namespace {

using namespace Engine;

void ConnectBackend(const LaunchOptions& options) {
  const Application& application = World::Get<Application>();
  auto& connection = World::Install<Services::BackendConnection>(Services::BackendOptions{
      .dataFolder = application.folders.data,
      .url = application.settings.Get(Settings::kBackend),
      .steadyClock = [] { return Time::Now(Clock::Real); },
      .seed = options.seed,
      .log = Log::Error,
      .wallClock = [] { return static_cast<std::int64_t>(Time::Wall()); },
      .lockstep = options.lockstep,
      .settings = {.hasStoreLink = !application.settings.Get("APPSTORE_LINK_ANDROID").empty()},
  });
  // Runs once a frame, in the phase for replies, until the game quits. The callback holds a
  // reference, so the installed connection has to live as long as it does.
  World::Every(Phase::Replies, World::UntilQuit(), [&connection] { connection.Client().Update(); });
}

void LoadFirstScene(const LaunchOptions& options) {
  SceneManager& scenes = World::Get<SceneManager>();
  scenes.Register(kSplashScreen, BuildSplashScreenScene);
  scenes.Register(kCore, BuildCoreScene);
  scenes.Register("Menu", BuildMenuScene);
  scenes.Register("Run", BuildRunScene);
  scenes.Register("AR", BuildARScene);
  scenes.Register("TestRun", BuildTestRunScene);
  scenes.Register(Constants::TUTORIAL_SCENE_NAME, BuildTutorialScene);
  World::Get<BundleTemplates>().build = BuildLevelFromBundle;
  // Only a launch into the menu can begin with the tutorial: with TutorialMode on, Mode::Run still
  // starts at the splash screen.
  const bool practise = options.mode == LaunchOptions::Mode::Menu && PlayerLocalData().TutorialMode.Value();
  scenes.LoadAsync(practise ? Constants::TUTORIAL_SCENE_NAME : kSplashScreen, SceneManager::LoadMode::Single);
}

}  // namespace

// Words are matched exactly, so "Menu" is refused. Refuse throws, which is why no return follows
// it.
LaunchOptions::Mode LaunchOptions::ParseMode(std::string_view word) {
  if (word == "menu") return Mode::Menu;
  if (word == "run") return Mode::Run;
  if (word == "testrun") return Mode::TestRun;
  if (word == "ar") return Mode::AR;
  Arguments::Refuse(word, "menu, run, testrun or ar");
}

void StartGame(World&, const LaunchOptions& options) {
  World::Install<LaunchOptions>(options);
  ConnectBackend(options);
  LoadFirstScene(options);
}

bool IsLoading() {
  const auto tasks = SplashScreenTaskManager::Instance();
  // Before the task manager exists, the game counts as loading until a first scene is in. Once
  // there is a manager, it alone decides, whatever scenes are loaded.
  return tasks ? tasks->IsShown() : World::Get<SceneManager>().LoadedNames().empty();
}

}  // namespace Pelmar::Scenes
