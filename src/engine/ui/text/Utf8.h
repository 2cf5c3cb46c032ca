#pragma once

#include <string>
#include <string_view>

namespace Pelmar::Engine::Utf8 {

/// Removes the first character from `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Pelmar::Engine::Utf8
