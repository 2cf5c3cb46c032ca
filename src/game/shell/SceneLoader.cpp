/*
 * Wraps the scene manager's asynchronous loads and unloads in streams. The two replacing methods
 * chain an unload step to a load step, and each step is a function, so the load isn't started
 * until the unloading has completed. They copy the scene name and the progress sink, because the
 * steps run after the caller's references may have ended.
 */
#include "game/shell/SceneLoader.h"

#include "engine/scene/SceneManager.h"
#include "game/framework/GameTypes.h"
#include "game/framework/loading/Observable.h"

namespace Pelmar::Core {

Stream<> SceneLoader::LoadScene(const std::string& sceneName, const Progress& progress) {
  auto& scenes = World::Get<SceneManager>();
  return RunFor(UntilDestroyed(),
                AsAsyncOperationSafeObservable(scenes.LoadAsync(sceneName), progress).Do([&scenes, sceneName] {
                  // A scene has to be loaded before it can be made active, so this hangs on the
                  // load's own stream.
                  scenes.SetActive(sceneName);
                }));
}

Stream<> SceneLoader::UnloadScene(std::string sceneName, const Progress& progress) {
  return AsAsyncOperationSafeObservable(World::Get<SceneManager>().UnloadAsync(std::move(sceneName)), progress);
}

Stream<> SceneLoader::ReplaceActiveScene(const std::string& sceneName, const Progress& progress) {
  // Looks up the active scene when the step runs, not at the call. If an earlier try unloaded the
  // menu and then failed to load, the core scene may now be active, so nothing is unloaded and the
  // load follows directly.
  const auto unloadActive = [=, this] {
    // When a replacement is tried again, the scene to be replaced has already gone.
    const std::string& active = ActiveScene().name;
    return active == Scenes::kSplashScreen || active == Scenes::kCore ? Stream<>() : UnloadScene(active, progress);
  };
  return Observable::Chain({unloadActive, [=, self = Ref(this)] { return self->LoadScene(sceneName, progress); }});
}

Stream<> SceneLoader::ReplaceAllScenes(const std::string& sceneName, const Progress& progress) {
  // The names are a snapshot from the call, so a scene loaded between the call and the
  // subscription isn't unloaded.
  const auto unloadAll = [=, this, names = World::Get<SceneManager>().LoadedNames()] {
    std::vector<Stream<>> unloads;
    // Newest first, since later scenes lean on the earlier ones.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      // Here the core scene goes too. With splash, core and menu loaded, the menu's unload starts
      // first, then the core's, and the new scene waits for both.
      if (*name != Scenes::kSplashScreen) unloads.push_back(UnloadScene(*name, progress));
    }
    return Rx::WhenAll(unloads);
  };
  return Observable::Chain({unloadAll, [=, self = Ref(this)] { return self->LoadScene(sceneName, progress); }});
}

}  // namespace Pelmar::Core
