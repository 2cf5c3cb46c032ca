#pragma once

#include <string>
#include <string_view>

namespace Pelmar::Bake {

/// 128 bits as 32 hex digits: the hash in bundle names and cache keys.
std::string Hash(std::string_view bytes);

}  // namespace Pelmar::Bake
