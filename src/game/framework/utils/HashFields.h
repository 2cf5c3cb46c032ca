#pragma once

#include <cstddef>
#include <functional>

namespace Pelmar::Utils {

/// One hash of a record's fields.
template <class... Fields>
std::size_t HashFields(const Fields&... fields) {
  constexpr std::size_t kMultiplier = 397;
  std::size_t hash = 0;
  ((hash = hash * kMultiplier ^ std::hash<Fields>()(fields)), ...);
  return hash;
}

}  // namespace Pelmar::Utils
