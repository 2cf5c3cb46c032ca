#pragma once

#include "engine/core/Math.h"

namespace Pelmar::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. Positions are screen points: interface units from the bottom left.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 startPosition;
  /// The movement in this frame.
  Vec2 delta;
  /// Units a real second, smoothed over the last few frames.
  Vec2 velocity;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

}  // namespace Pelmar::Engine
