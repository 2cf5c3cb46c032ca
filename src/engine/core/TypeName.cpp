/*
 * Demangles a type's name and trims it to the bare identifier, or trims the raw name if demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Pelmar::Engine {

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle returns a malloc'd buffer, so it has to be released with free.
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  std::string name = full ? full.get() : type.name();
  // Cut before the search for colons, since template arguments may contain them too:
  // `A::Box<B::C>` becomes `Box`.
  name = name.substr(0, name.find_first_of("<*"));
  const std::size_t scope = name.rfind(':');
  return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace Pelmar::Engine
