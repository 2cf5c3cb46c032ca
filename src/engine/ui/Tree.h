#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// Walks over objects for the interface's own use. A visitor may add components, but must leave the tree's shape alone.
namespace Tree {

template <class T>
void ForEachEnabled(const GameObject& object, auto visit) {
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component* component = object.Components()[i].get();
    if (T* wanted = component->Enabled() ? dynamic_cast<T*>(component) : nullptr) visit(*wanted);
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
