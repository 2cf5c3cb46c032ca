#pragma once

#include "engine/core/World.h"
#include "game/framework/Game.h"

/// How components reach each other. An `Instance()` tests false before its object wakes and after it is destroyed.
namespace Pelmar {

/// A component that exists once. The last one to wake wins. An override of Awake calls this one first.
/// Bases such as AbstractController pass TSelf on, so the constructor stays open to them.
template <class TSelf, class TBase = Component>
class BehaviourSingleton : public TBase {  // NOLINT(bugprone-crtp-constructor-accessibility)
 public:
  static Ref<TSelf> Instance() { return instance; }

 protected:
  void Awake() override { instance = dynamic_cast<TSelf*>(this); }

 private:
  static inline Ref<TSelf> instance;
};

/// Registers the first TComponent on or below its object, even a sleeping one.
template <class TComponent>
class BehaviourInstance : public Component {
 public:
  static Ref<TComponent> Instance() { return instance; }

 protected:
  void Awake() override {
    if (TComponent* found = Object().template GetInChildren<TComponent>(Inactive::Include)) instance = found;
  }

 private:
  static inline Ref<TComponent> instance;
};

/// A plain object that is made on first use and lasts as long as the game runs.
template <class TSelf>
class Singleton {
 public:
  static TSelf& Instance() { return World::Get<TSelf>(); }

 private:
  Singleton() = default;
  friend TSelf;
};

}  // namespace Pelmar
