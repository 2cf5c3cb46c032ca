#pragma once

#include <string>
#include <typeinfo>

namespace Pelmar::Engine {

/// A type's name without its namespaces and template arguments.
std::string TypeName(const std::type_info& type);

}  // namespace Pelmar::Engine
