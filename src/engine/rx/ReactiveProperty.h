#pragma once

#include <concepts>

#include "engine/rx/Stream.h"

namespace Pelmar::Engine {

/// A value that can be watched: a subscriber gets it at once, and again at every change. Hand it out as a const
/// reference to make it read-only.
template <class T>
class ReactiveProperty : public Stream<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : Stream<T>(std::make_shared<Cell>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return Held().value; }
  /// Does nothing for an equal value, if values can be compared.
  void Set(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == Value()) return;
    }
    Force(std::move(value));
  }
  /// Notifies even if nothing has changed.
  void Force(T value) {
    Held().value = value;
    Held().Next(&value);
  }
  /// Without the present value.
  Stream<T> Changes() const { return this->Skip(1); }

 private:
  struct Cell : Detail::Hub {
    explicit Cell(T initial) : value(std::move(initial)) {}
    void Attach(const Detail::SinkPtr& sink) override {
      Hub::Attach(sink);
      const T now = value;
      sink->Next(&now);
    }
    T value;
  };

  Cell& Held() const { return static_cast<Cell&>(*this->Untyped()); }
};

}  // namespace Pelmar::Engine
