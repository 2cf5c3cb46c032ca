/*
 * Keeps the tree of objects: a node owns its components and children and points back at its parent
 * without owning it. Searches and paths walk this tree by recursion, while moves take a node out
 * with Detach and insert it elsewhere. Whether a node is active is cached in activeInHierarchy;
 * SpreadActive works it out from the parent downwards, and RefreshActive then calls the components
 * whose state changed. Destroy only hands an object to the SceneManager, which deletes it later.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace Pelmar::Engine {
namespace {

// Scene nodes count too, as they are GameObjects themselves.
int liveObjects = 0;

}  // namespace

GameObject::GameObject(std::string objectName, GameObject* above)
    : name(std::move(objectName)),
      layer(above ? above->layer : 0),
      parent(above),
      activeInHierarchy(!above || above->activeInHierarchy) {
  ++liveObjects;
}

GameObject::~GameObject() { --liveObjects; }

int GameObject::LiveCount() { return liveObjects; }

GameObject& GameObject::Create(std::string objectName) { return ActiveScene().AddChild(std::move(objectName)); }

GameObject& GameObject::AddChild(std::string childName) {
  return *children.emplace_back(new GameObject(std::move(childName), this));
}

GameObject& GameObject::Build(const std::function<void(GameObject&)>& build) {
  GameObject& root = AddChild();
  root.beingBuilt = true;
  // Set directly, without RefreshActive: the root has no components yet, and what `build` adds
  // below it copies this value and so starts asleep.
  root.activeInHierarchy = false;
  try {
    build(root);
  } catch (...) {
    // beingBuilt stays true here, so the half-built tree can't wake in the time before it is
    // deleted.
    Destroy(root);
    throw;
  }
  root.beingBuilt = false;
  root.RefreshActive();
  return root;
}

void GameObject::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.object = this;
  added.OnAttached();
  // A sleeping object's component is woken later by RefreshActive, when the object becomes active.
  if (!activeInHierarchy) return;
  added.Wake();
  added.RefreshEnabled();
}

void* GameObject::First(Caster cast) const {
  for (const auto& component : components) {
    if (void* found = cast(component.get())) return found;
  }
  return nullptr;
}

// Skip tests activeSelf of the children only, so a search that starts at a switched-off object
// still covers its own components, and one inside a template works before the tree wakes.
bool GameObject::Search(Caster cast, Inactive inactive, const std::function<bool(void*)>& visit) const {
  for (const auto& component : components) {
    if (void* found = cast(component.get()); found && !visit(found)) return false;
  }
  return std::all_of(children.begin(), children.end(), [&](const auto& child) {
    return (inactive == Inactive::Skip && !child->activeSelf) || child->Search(cast, inactive, visit);
  });
}

// Needs a parent. `parent` still holds the old one afterwards, so the caller must reinsert the
// object or let it be deleted.
std::unique_ptr<GameObject> GameObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<GameObject> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void GameObject::SetParent(GameObject* newParent, Keep keep) {
  if (!newParent) newParent = &Scene();
  // Scenes can't move, and an object under itself or its own descendant would form a loop cut off
  // from the scene.
  if (!parent || newParent->IsUnder(*this)) throw std::logic_error(Path() + " can't go under " + newParent->Path());
  // The world pose must be read before the parent changes, as it is computed through the parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  newParent->children.push_back(Detach());
  parent = newParent;
  Moved();
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 2 under a parent of scale 4 gives local scale 0.5. With a zero on some axis
    // there is no such quotient, and the local scale stays as it was.
    if (const Vec3 above = parent->Scale(); above.x * above.y * above.z != 0) SetLocalScale(scale / above);
  }
  RefreshActive();
}

GameObject& GameObject::Scene() { return parent ? parent->Scene() : *this; }

GameObject& GameObject::TopLevel() { return parent && parent->parent ? parent->TopLevel() : *this; }

GameObject* GameObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // "Body/Head" looks for "Head" in a child named "Body". If that one has none, the loop goes on
    // to the next sibling named "Body".
    if (GameObject* found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1))) {
      return found;
    }
  }
  return nullptr;
}

GameObject* GameObject::FindDeep(std::string_view childName) const {
  if (GameObject* direct = Find(childName)) return direct;
  for (const auto& child : children) {
    if (GameObject* found = child->FindDeep(childName)) return found;
  }
  return nullptr;
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int GameObject::SiblingIndex() const {
  int index = 0;
  while (parent && parent->children[index].get() != this) ++index;
  return index;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent) return;
  std::unique_ptr<GameObject> self = Detach();
  // The count is taken after Detach: of three siblings two remain, so index 5 becomes 2, which is
  // the end.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void GameObject::SetActive(bool active) {
  activeSelf = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  // Gathered before the first callback, so that callbacks which change the tree don't disturb the
  // walk. An unchanged state leaves the list empty, and nothing is called.
  std::vector<Ref<Component>> affected;
  SpreadActive(affected);
  if (activeInHierarchy) {
    for (const auto& component : affected) component->Wake();
  } else {
    for (const auto& component : affected) component->routines.Clear();
  }
  for (const auto& component : affected) component->RefreshEnabled();
}

void GameObject::SpreadActive(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf && !beingBuilt && !dying && (!parent || parent->activeInHierarchy);
  // The new value is stored before the children are visited, since they read it. If it hasn't
  // changed, nothing below can change either, and the walk stops.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.emplace_back(*component);
  for (const auto& child : children) child->SpreadActive(affected);
}

void GameObject::SetLayerRecursively(int newLayer) {
  layer = newLayer;
  for (const auto& child : children) child->SetLayerRecursively(newLayer);
}

GameObject& ActiveScene() { return World::Get<SceneManager>().Active(); }

void Destroy(GameObject& object) { World::Get<SceneManager>().Doom(object); }

void Destroy(Component& component) { World::Get<SceneManager>().Doom(component); }

void KeepAcrossScenes(GameObject& object) { object.SetParent(&World::Get<SceneManager>().Kept()); }

}  // namespace Pelmar::Engine
