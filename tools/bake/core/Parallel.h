#pragma once

#include <cstddef>
#include <functional>

namespace Pelmar::Bake {

/// Calls `work` for 0 to count - 1 on all cores. Afterwards throws one Error that lists every failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Pelmar::Bake
