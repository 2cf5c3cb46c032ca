/*
 * Keeps a tally in UiSystem of how many of these are enabled.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/ui/UiSystem.h"

namespace Pelmar::Engine {

void EventSystem::OnEnable() { ++UiSystem::Get().eventSystems; }

void EventSystem::OnDisable() { --UiSystem::Get().eventSystems; }

}  // namespace Pelmar::Engine
