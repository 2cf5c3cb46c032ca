/*
 * Moves a component through its states and calls the hooks on the way. Waking, enabling and
 * activity meet in `RefreshEnabled`, which acts only when the wanted state differs from the live
 * one.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace Pelmar::Engine {

void Component::SetEnabled(bool on) {
  enabled = on;
  if (object) RefreshEnabled();
}

void Component::Wake() {
  if (!dying && !std::exchange(awake, true)) Guarded([this] { Awake(); });
}

void Component::RefreshEnabled() {
  const bool wanted = awake && enabled && !dying && object->ActiveInHierarchy();
  if (std::exchange(live, wanted) == wanted) return;
  if (live) {
    World::Get<SceneManager>().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    // What was tied to the enabled period ends before OnDisable runs.
    untilDisabled.Clear();
    Guarded([this] { OnDisable(); });
  }
}

void Component::Die() {
  if (std::exchange(dying, true)) return;
  // With `dying` set, this can only disable. OnDestroy still runs before the bags are disposed.
  RefreshEnabled();
  if (awake) Guarded([this] { OnDestroy(); });
  routines.Dispose();
  untilDisabled.Dispose();
  untilDestroyed.Dispose();
}

}  // namespace Pelmar::Engine
