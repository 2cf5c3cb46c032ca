/*
 * Passes each press notice on to its own subject; the touch itself is dropped.
 */
#include "engine/ui/events/PointerEvents.h"

namespace Pelmar::Engine {

void PointerEvents::OnPointerDown(const Touch&) { pressed.OnNext(); }

void PointerEvents::OnPointerUp(const Touch&) { released.OnNext(); }

void PointerEvents::OnClick(const Touch&) { clicked.OnNext(); }

}  // namespace Pelmar::Engine
