#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

/// The version of a bundle: a 128-bit BLAKE2b hash of its file.
struct Hash128 {
  static Hash128 Of(std::string_view content);
  /// Absent unless the text is 32 hexadecimal digits.
  static std::optional<Hash128> Parse(std::string_view text);
  /// 32 digits in lower case.
  std::string ToString() const;

  bool operator==(const Hash128& other) const = default;

  std::array<std::uint8_t, 16> bytes{};
};

}  // namespace Pelmar::Engine
