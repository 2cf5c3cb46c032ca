/*
 * Reports the use of an empty or dead Ref as a logic_error; TypeName cuts the star off the pointer
 * type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Pelmar::Engine {

void ThrowStaleRef(const std::type_info& pointerType) {
  throw std::logic_error("used a " + TypeName(pointerType) + " that is missing or destroyed");
}

}  // namespace Pelmar::Engine
