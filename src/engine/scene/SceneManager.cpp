/*
 * Drives scenes through the frame: Run maps each phase to serving queued loads and unloads,
 * starting components, ticking them or deleting what was doomed. Requests, new components and
 * doomed objects are all collected in lists first and handled at a fixed point, so callbacks can
 * add to them at any time. The lists of components and doomed objects hold Refs, which are checked
 * before use because their targets may be gone by then. Deletion goes through DestroyNow, which
 * switches a tree off, ends its components and invalidates its Refs before freeing it.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Pelmar::Engine {
namespace {

// Progress shown by a request that waits for allowSceneActivation.
constexpr float kHeldProgress = 0.9f;

/// The list is whole again before the item is deleted, as the cleanups of its bags may look at it.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
  // The item must be in the list, as the result of the search is used unchecked.
  const auto place = std::find_if(list.begin(), list.end(), [&item](const auto& each) { return each.get() == &item; });
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

// The kept scene takes index 0 and stays there; Find, LoadedNames and UnloadAll rely on this to
// pass over it.
SceneManager::SceneManager() { scenes.emplace_back(new GameObject("", nullptr)); }

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) { builders[std::move(name)] = std::move(builder); }

AsyncOperationPtr SceneManager::LoadAsync(std::string name, LoadMode mode) {
  return Queue(mode == LoadMode::Single ? Request::Kind::LoadSingle : Request::Kind::LoadAdditive, std::move(name));
}

AsyncOperationPtr SceneManager::UnloadAsync(std::string name) { return Queue(Request::Kind::Unload, std::move(name)); }

AsyncOperationPtr SceneManager::Queue(Request::Kind kind, std::string name) {
  requests.push_back({kind, std::move(name), std::make_shared<AsyncOperation>()});
  return requests.back().operation;
}

bool SceneManager::SetActive(std::string_view name) {
  GameObject* scene = Find(name);
  if (scene) active = scene;
  return scene != nullptr;
}

std::vector<std::string> SceneManager::LoadedNames() const {
  std::vector<std::string> names;
  for (std::size_t i = 1; i < scenes.size(); ++i) names.push_back(scenes[i]->name);
  return names;
}

GameObject* SceneManager::Find(std::string_view name) const {
  for (std::size_t i = 1; i < scenes.size(); ++i) {
    if (scenes[i]->name == name) return scenes[i].get();
  }
  return nullptr;
}

void SceneManager::Run(Phase phase) {
  switch (phase) {
    case Phase::Replies: return ServeRequests();
    case Phase::Start: return StartNewComponents();
    case Phase::FixedUpdate: return Tick(Component::kFixedUpdate, &Component::FixedUpdate);
    case Phase::Update: return Tick(Component::kUpdate, &Component::Update);
    case Phase::LateUpdate: return Tick(Component::kLateUpdate, &Component::LateUpdate);
    case Phase::Destruction: return DestroyDoomed();
    default: return;
  }
}

// Loaded scenes go first, then the kept objects from last to first. The kept node itself remains
// until the manager is destroyed.
void SceneManager::Shutdown() {
  UnloadAll();
  while (Kept().ChildCount() > 0) DestroyNow(Kept().Child(Kept().ChildCount() - 1));
}

void SceneManager::ServeRequests() {
  // The count is fixed at the start, so a request queued while another is served waits for the
  // next call.
  for (std::size_t due = requests.size(); due > 0; --due) {
    if (AsyncOperation& next = *requests.front().operation; !next.allowSceneActivation) {
      next.progress = kHeldProgress;
      // Requests keep their order: one that is held also holds back those behind it.
      return;
    }
    const Request request = std::move(requests.front());
    requests.pop_front();
    try {
      if (request.kind == Request::Kind::Unload) {
        Unload(request.name);
      } else {
        Load(request.name, request.kind == Request::Kind::LoadSingle);
      }
    } catch (...) {
      // A failed request still ends as done, with the exception left in its operation, and the
      // next one is served.
      request.operation->error = std::current_exception();
    }
    request.operation->progress = 1;
    request.operation->isDone = true;
  }
}

void SceneManager::Load(const std::string& name, bool single) {
  const auto builder = builders.find(name);
  if (builder == builders.end()) throw std::runtime_error("there is no scene \"" + name + "\"");
  // Only after the builder is found, so an unknown name leaves the loaded scenes alone.
  if (single) UnloadAll();
  GameObject& scene = *scenes.emplace_back(new GameObject(name, nullptr));
  // Empty if no scene was active, as after UnloadAll; then the new scene stays active at the end.
  const Ref<GameObject> before = std::exchange(active, scene);
  scene.beingBuilt = true;
  scene.activeInHierarchy = false;
  try {
    builder->second(scene);
  } catch (...) {
    // Restored before DestroyNow, which would otherwise choose another scene to be active.
    active = before;
    DestroyNow(scene);
    throw;
  }
  scene.beingBuilt = false;
  scene.RefreshActive();
  if (before) active = before;
}

void SceneManager::Unload(const std::string& name) {
  GameObject* scene = Find(name);
  if (!scene) throw std::runtime_error("the scene \"" + name + "\" is not loaded");
  DestroyNow(*scene);
  DestroyDoomed();
}

void SceneManager::UnloadAll() {
  while (scenes.size() > 1) DestroyNow(*scenes.back());
  DestroyDoomed();
}

void SceneManager::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // `listed` keeps a component from entering the same tick list twice.
    if (!component.ignores[tick] && !std::exchange(component.listed[tick], true)) ticking[tick].emplace_back(component);
  }
}

void SceneManager::StartNewComponents() {
  while (!unstarted.empty()) {
    // The list is swapped for an empty one, so components enlisted during a Start collect there
    // and get their turn in the next round. Those not live are dropped and need enlisting again.
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (component && component->live && !std::exchange(component->started, true)) {
        Guarded([&] { component->Start(); });
      }
    }
  }
}

void SceneManager::Tick(Component::Tick tick, void (Component::*callback)()) {
  StartNewComponents();
  auto& list = ticking[tick];
  // By index and up to the old size: a callback may make the list grow, and the newcomers wait for
  // the next tick.
  for (std::size_t i = 0, due = list.size(); i < due; ++i) {
    Component* component = list[i].Get();
    if (component && component->live && component->started) Guarded([&] { (component->*callback)(); });
  }
  // Entries leave only after the loop, so the indexes hold. Clearing `listed` lets Enlist add the
  // component again later.
  std::erase_if(list, [tick](const Ref<Component>& component) {
    if (component) component->listed[tick] = component->live && !component->ignores[tick];
    return !component || !component->listed[tick];
  });
}

void SceneManager::NotifyPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneManager::NotifyQuit() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void SceneManager::Broadcast(const std::function<void(Component&)>& callback) {
  for (const auto& scene : scenes) {
    // The default search leaves out objects that are switched off.
    for (Component* component : scene->GetAllInChildren<Component>()) {
      if (component->awake) Guarded([&] { callback(*component); });
    }
  }
}

void SceneManager::Doom(GameObject& object) {
  if (!object.Parent()) throw std::logic_error("a scene is unloaded, not destroyed");
  if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void SceneManager::Doom(Component& component) { doomedComponents.emplace_back(component); }

void SceneManager::DestroyDoomed() {
  // Ending a component or cleaning up may doom more, so this repeats until both lists are empty.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      component->Die();
      // Taken before the Refs are invalidated, because the loop's own Ref can't be used after
      // that.
      Component& dead = *component;
      dead.InvalidateRefs();
      TakeOut(dead.Object().components, dead);
    }
    for (const Ref<GameObject>& object : std::exchange(doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
}

void SceneManager::DestroyNow(GameObject& object) {
  // The newest other scene takes over: with kept, A and B loaded, unloading B gives index 1, A,
  // and unloading A gives index 2, B.
  if (active == &object) active = scenes[scenes.size() - (scenes.back().get() == &object ? 2 : 1)].get();
  // Null rather than the kept scene, so that Load can tell that no scene was active.
  if (active == &Kept()) active = nullptr;
  object.doomed = object.dying = true;
  // With `dying` set the whole tree turns inactive, and its components are disabled before they
  // die.
  object.RefreshActive();
  EndTree(object);
  InvalidateTree(object);
  if (object.Parent()) {
    object.Detach();
  } else {
    TakeOut(scenes, object);
  }
}

void SceneManager::EndTree(GameObject& object) {
  for (Component* component : object.GetAllInChildren<Component>(Inactive::Include)) component->Die();
}

// Refs to an object and its components go last, after its own cleanups and everything below it, so
// those can still reach them.
void SceneManager::InvalidateTree(GameObject& object) {
  object.untilDestroyed.Dispose();
  // By index: a cleanup may still add or move something.
  for (std::size_t i = 0; i < object.children.size(); ++i) InvalidateTree(*object.children[i]);
  for (const auto& component : object.components) component->InvalidateRefs();
  object.InvalidateRefs();
}

}  // namespace Pelmar::Engine
