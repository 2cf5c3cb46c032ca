#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// Holds the loaded scenes and calls their components. Loads and unloads happen in order, from the next frame on.
class SceneManager : public System {
 public:
  enum class LoadMode { Single, Additive };
  /// Builds a scene's objects under its sleeping node.
  using SceneBuilder = std::function<void(GameObject& scene)>;

  SceneManager();
  ~SceneManager() override;

  void Register(std::string name, SceneBuilder builder);
  /// A single load unloads every other scene first. The new scene is active while it wakes; after an additive load the
  /// one before is active again. An unknown name, or a builder that throws, fails the operation.
  AsyncOperationPtr LoadAsync(std::string name, LoadMode mode = LoadMode::Additive);
  AsyncOperationPtr UnloadAsync(std::string name);

  /// Where new objects go. With no scene loaded, that is `Kept()`.
  GameObject& Active() const { return active ? *active : Kept(); }
  /// False when no such scene is loaded.
  bool SetActive(std::string_view name);
  /// In the order of loading.
  std::vector<std::string> LoadedNames() const;
  GameObject* Find(std::string_view name) const;
  /// The nameless scene of the objects that survive loads.
  GameObject& Kept() const { return *scenes.front(); }
  /// Every scene's node, `Kept()` first.
  const std::vector<std::unique_ptr<GameObject>>& Scenes() const { return scenes; }
  /// The first T in any scene, or null.
  template <class T>
  T* FindComponent(Inactive inactive = Inactive::Skip) const {
    for (const auto& scene : scenes) {
      if (T* found = scene->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }

  // For the host.
  void NotifyPause(bool paused);
  void NotifyQuit();

  void Run(Phase phase) override;
  void Shutdown() override;

 private:
  friend class Component;
  friend void Destroy(GameObject& object);
  friend void Destroy(Component& component);

  struct Request {
    enum class Kind { LoadSingle, LoadAdditive, Unload } kind;
    std::string name;
    AsyncOperationPtr operation;
  };

  AsyncOperationPtr Queue(Request::Kind kind, std::string name);
  void ServeRequests();
  void Load(const std::string& name, bool single);
  void Unload(const std::string& name);
  void UnloadAll();
  void Enlist(Component& component);
  void StartNewComponents();
  void Tick(Component::Tick tick, void (Component::*callback)());
  void Broadcast(const std::function<void(Component&)>& callback);
  void Doom(GameObject& object);
  void Doom(Component& component);
  void DestroyDoomed();
  void DestroyNow(GameObject& object);
  static void EndTree(GameObject& object);
  static void InvalidateTree(GameObject& object);

  std::map<std::string, SceneBuilder> builders;
  std::vector<std::unique_ptr<GameObject>> scenes;
  Ref<GameObject> active;
  std::deque<Request> requests;
  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Ref<Component>>, Component::kTickCount> ticking;
  std::deque<Ref<GameObject>> doomedObjects;
  std::deque<Ref<Component>> doomedComponents;
};

}  // namespace Pelmar::Engine
