#pragma once

#include <cstdint>

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"

namespace Pelmar::Engine {

class Collider;
struct Collision;

/// A piece of behaviour on an object. Public fields are what a template sets before the component wakes.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  /// Not in the constructor.
  GameObject& Object() const { return *object; }
  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live; }

  /// Ends at the next OnDisable, or with the component.
  Owner UntilDisabled() { return untilDisabled; }
  Owner UntilDestroyed() { return untilDestroyed; }
  /// The routine ends when it is disposed, or the object is deactivated or destroyed.
  Subscription StartRoutine(Routine routine) { return std::move(routine).Start(routines); }
  void StopAllRoutines() { routines.Clear(); }

  // Sent by the physics to the components of a collider's object and of its body's.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  /// Inside `Add`, even in a sleeping tree: the place to add the components that this one needs.
  virtual void OnAttached() {}
  /// Once, when the object is first active, enabled or not.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only if it woke. Everything that is destroyed with it can still be reached.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class SceneManager;
  enum Tick : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };

  // Override these as needed. One that isn't overridden takes the component off that list.
  virtual void FixedUpdate() { ignores[kFixedUpdate] = true; }
  virtual void Update() { ignores[kUpdate] = true; }
  virtual void LateUpdate() { ignores[kLateUpdate] = true; }

  void Wake();
  void RefreshEnabled();
  void Die();

  GameObject* object = nullptr;
  Bag untilDestroyed;
  Bag untilDisabled;
  Bag routines;
  bool enabled = true;
  bool awake = false;
  bool live = false;
  bool started = false;
  bool dying = false;
  bool ignores[kTickCount] = {};
  bool listed[kTickCount] = {};
};

}  // namespace Pelmar::Engine
