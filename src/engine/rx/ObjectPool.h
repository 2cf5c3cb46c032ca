#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Pelmar::Engine {

/// Reuses instances of a template: active while rented, inactive in between. Their parent owns them.
template <class T>
class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(Template<T> itemTemplate, GameObject& itemParent) : build(std::move(itemTemplate)), parent(itemParent) {}

  T& Rent() {
    std::erase(spare, nullptr);
    T& item = spare.empty() ? Instantiate(build, *parent) : *spare.front();
    std::erase(spare, &item);
    rented.emplace_back(item);
    item.Object().SetActive(true);
    return item;
  }
  void Return(T& item) {
    if (std::erase(rented, &item) == 0) return;
    item.Object().SetActive(false);
    spare.emplace_back(item);
  }
  void ReturnAll() {
    for (const Ref<T>& item : std::vector(rented)) {
      if (item) Return(*item);
    }
    rented.clear();
  }
  /// In the order of renting.
  const std::vector<Ref<T>>& Rented() const { return rented; }

 private:
  Template<T> build;
  Ref<GameObject> parent;
  std::vector<Ref<T>> rented;
  std::deque<Ref<T>> spare;
};

}  // namespace Pelmar::Engine
