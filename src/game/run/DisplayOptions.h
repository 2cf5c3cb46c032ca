#pragma once

#include <cstdint>

namespace Pelmar {

/// What the end screen leaves out, as flags.
enum class DisplayOptions : std::uint8_t {
  None = 0,
  HideTabs = 1,
  HideRestart = 2,
  ForceObjectives = 4,
  HideShare = 8,
  HideLives = 16,
  All = 31
};

constexpr bool Has(DisplayOptions options, DisplayOptions flag) {
  return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

}  // namespace Pelmar
