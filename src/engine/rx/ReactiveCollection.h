/*
 * Keeps a vector whose mutators each update it and then feed one subject. The accessors hand the
 * subjects out as plain streams, which share the hub but lack the feeding methods. Nothing is
 * replayed: a late subscriber has to read the present items itself.
 */
#pragma once

#include <vector>

#include "engine/rx/Subject.h"

namespace Pelmar::Engine {

/// A list that reports its changes, each after it is made.
template <class T>
class ReactiveCollection {
 public:
  struct Entry {
    int index;
    T value;
  };
  struct Replacement {
    int index;
    T oldValue;
    T newValue;
  };

  ReactiveCollection() = default;
  explicit ReactiveCollection(std::vector<T> initial) : items(std::move(initial)) {}
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;

  const std::vector<T>& Items() const { return items; }
  int Count() const { return static_cast<int>(items.size()); }
  T operator[](int index) const { return items.at(index); }

  void Add(T value) {
    items.push_back(value);
    // The index is worked out before subscribers run: adding to a list of two reports 2.
    added.OnNext({Count() - 1, std::move(value)});
  }
  void Set(int index, T value) {
    T old = std::exchange(items.at(index), value);
    replaced.OnNext({index, std::move(old), std::move(value)});
  }
  void RemoveAt(int index) {
    // `at` throws for a bad index before anything changes; `erase` would not check.
    T old = items.at(index);
    items.erase(items.begin() + index);
    removed.OnNext({index, std::move(old)});
  }
  void Clear() {
    // One event for the whole list, even an empty one; no removals are reported.
    items.clear();
    cleared.OnNext();
  }

  Stream<Entry> Added() const { return added; }
  Stream<Entry> Removed() const { return removed; }
  Stream<Replacement> Replaced() const { return replaced; }
  Stream<> Cleared() const { return cleared; }

 private:
  std::vector<T> items;
  Subject<Entry> added;
  Subject<Entry> removed;
  Subject<Replacement> replaced;
  Subject<> cleared;
};

}  // namespace Pelmar::Engine
