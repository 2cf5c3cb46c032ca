#pragma once

#include <string_view>

namespace Pelmar::Engine {

struct PixelSize {
  /// Reads "540x960". Throws UsageError.
  static PixelSize Parse(std::string_view text);

  /// The largest size inside this one whose shape lies between 9:16 and 9:21.
  PixelSize Portrait() const;

  bool operator==(const PixelSize& other) const = default;

  int width = 0;
  int height = 0;
};

}  // namespace Pelmar::Engine
