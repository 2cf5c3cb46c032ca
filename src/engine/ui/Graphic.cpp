/*
 * Gives a graphic its object's pointer events, adding them when first needed.
 */
#include "engine/ui/Graphic.h"

namespace Pelmar::Engine {

PointerEvents& Graphic::Events() { return Object().GetOrAdd<PointerEvents>(); }

}  // namespace Pelmar::Engine
