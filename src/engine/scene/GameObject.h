#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Pelmar::Engine {

class Component;

/// Whether a search also looks into objects that are switched off.
enum class Inactive { Skip, Include };

/// A node of a scene: a transform with a name, components and children, all of which it owns. A scene is itself such a
/// node, so only scenes have no parent.
class GameObject final : public Referable, public Transform {
 public:
  /// What becomes of an object's place when it gets a new parent.
  enum class Keep { WorldPose, LocalPose };

  ~GameObject();

  /// An empty object in the active scene.
  static GameObject& Create(std::string objectName = {});
  /// The new child is last, and has this object's layer.
  GameObject& AddChild(std::string childName = {});

  /// On a live object the component wakes at once; in a template it wakes with the whole tree, once wired.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *made;
    Adopt(std::move(made));
    return component;
  }
  /// The first component that is a T, or null.
  template <class T>
  T* Get() const {
    return static_cast<T*>(First(&Cast<T>));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On this object or below it, depth first.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    T* first = nullptr;
    Search(&Cast<T>, inactive, [&first](void* found) { return (first = static_cast<T*>(found), false); });
    return first;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    Search(&Cast<T>, inactive, [&all](void* found) { return (all.push_back(static_cast<T*>(found)), true); });
    return all;
  }
  /// On this object or above it.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParent<T>();
  }
  /// Adding a component invalidates iterators: go by index if a callback might.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  GameObject* Parent() const { return parent; }
  /// Null moves it to the top of its scene. It becomes the last child.
  void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);
  /// The node of the scene that this is in.
  GameObject& Scene();
  /// This or its ancestor directly below the scene.
  GameObject& TopLevel();
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject& Child(int index) const { return *children.at(index); }
  /// A direct child by name, or a deeper one by a path such as "Body/Head". Null when there is none.
  GameObject* Find(std::string_view path) const;
  /// By name at any depth: direct children first, then below each in turn.
  GameObject* FindDeep(std::string_view childName) const;
  /// True for the object itself too.
  bool IsUnder(const GameObject& ancestor) const;
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// "Scene/Parent/Name", for messages.
  std::string Path() const;

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf; }
  /// It and everything above it are active, and it is no longer being built.
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  /// `Destroy` was called on it or above it.
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
  void SetLayerRecursively(int newLayer);
  Owner UntilDestroyed() { return untilDestroyed; }

  /// Builds a child that stays asleep until `build` has returned. See `Instantiate`.
  GameObject& Build(const std::function<void(GameObject&)>& build);
  /// How many objects exist, for leak checks.
  static int LiveCount();

  std::string name;
  std::string tag;
  /// 0 to 31.
  int layer = 0;

 private:
  friend class Component;
  friend class SceneManager;
  friend class Transform;
  using Caster = void* (*)(Component*);

  // `Base` only puts off the look into a component's type until Component is complete.
  template <class T, class Base = Component>
  static void* Cast(Base* component) {
    // Nothing derives from a final class, so its exact type settles it, at a fraction of the cost of a search.
    if constexpr (std::is_final_v<T>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  GameObject(std::string objectName, GameObject* above);
  void Adopt(std::unique_ptr<Component> component);
  void* First(Caster cast) const;
  /// Stops, and returns false, once `visit` does.
  bool Search(Caster cast, Inactive inactive, const std::function<bool(void*)>& visit) const;
  std::unique_ptr<GameObject> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Ref<Component>>& affected);

  GameObject* parent;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<GameObject>> children;
  Bag untilDestroyed;
  bool activeSelf = true;
  bool activeInHierarchy;
  bool beingBuilt = false;
  bool doomed = false;
  bool dying = false;
};

/// A function that builds an object tree under a sleeping root and returns the part that callers work with.
template <class T>
using Template = std::function<T&(GameObject& root)>;

/// The node of the active scene.
GameObject& ActiveScene();

/// Runs a template on a new child of `parent`, then wakes the tree: every Awake, then every OnEnable, parents first.
/// Returns what the template returns, or the root if that is nothing.
template <class Builder>
auto& Instantiate(const Builder& build, GameObject& parent = ActiveScene()) {
  using Result = std::invoke_result_t<const Builder&, GameObject&>;
  if constexpr (std::is_void_v<Result>) {
    return parent.Build(std::cref(build));
  } else {
    std::remove_reference_t<Result>* result = nullptr;
    parent.Build([&](GameObject& root) { result = &build(root); });
    return *result;
  }
}

/// At the end of the frame. Calling it twice is harmless.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Takes a top-level object out of its scene, so that it outlasts every load.
void KeepAcrossScenes(GameObject& object);

}  // namespace Pelmar::Engine
