#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Pelmar::Engine {

/// The base of whatever a Ref can point at.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() { InvalidateRefs(); }
  void InvalidateRefs() { *alive = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowStaleRef(const std::type_info& pointerType);

/// A weak handle: it tests false once its target is destroyed, and throws when used then.
/// A header that only holds a Ref<T> needs no more than a forward declaration of T.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer) : target(pointer), alive(pointer ? pointer->Referable::alive : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : target(other.Get()), alive(other.alive) {}

  /// Null when empty or destroyed.
  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    if (!Get()) ThrowStaleRef(typeid(T*));
    return *target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace Pelmar::Engine
