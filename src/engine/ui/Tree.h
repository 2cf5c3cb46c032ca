#pragma once

#include <cstddef>
#include <optional>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// Walks over objects for the interface's own use. A visitor may add components, but must leave the tree's shape alone.
namespace Tree {

/// What dynamic_cast makes of a component. The answer, and how far it moves the pointer, depend on the component's
/// class alone, so each class is searched once: the interface asks this of every component in every frame.
template <class T>
T* As(Component& component) {
  thread_local std::unordered_map<const std::type_info*, std::optional<std::ptrdiff_t>> learnt;
  auto* start = reinterpret_cast<std::byte*>(&component);
  auto [place, isNew] = learnt.try_emplace(&typeid(component));
  if (isNew) {
    if (T* cast = dynamic_cast<T*>(&component)) place->second = reinterpret_cast<std::byte*>(cast) - start;
  }
  return place->second ? reinterpret_cast<T*>(start + *place->second) : nullptr;
}

template <class T>
void ForEachEnabled(const GameObject& object, auto visit) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    if (T* wanted = component->Enabled() ? As<T>(*component) : nullptr) visit(*wanted);
  }
}

template <class T>
T* FindEnabled(const GameObject& object) {
  T* found = object.Get<T>();
  return found && found->Enabled() ? found : nullptr;
}

void ForEachActiveChild(const GameObject& object, auto visit) {
  for (const auto& child : object.Children()) {
    if (child->ActiveSelf()) visit(*child);
  }
}

}  // namespace Tree

}  // namespace Pelmar::Engine
