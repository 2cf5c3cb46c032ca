#pragma once

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// The game's part of the window. A screen point is in interface units from its bottom left.
class Screen {
 public:
  static constexpr float kWidth = 750;

  /// In interface units: always kWidth wide.
  static Vec2 Size();
  static Vec2 Pixels();
  /// For the host.
  static void SetPixels(int width, int height);

 private:
  Vec2 pixels{kWidth, 1334};
};

}  // namespace Pelmar::Engine
