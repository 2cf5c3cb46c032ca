#pragma once

#include <chrono>

namespace Pelmar::Engine {

/// Keeps frames from coming faster than a rate, and measures them.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last. A rate of 0 never sleeps.
  double Wait(int framesPerSecond);

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point last = Steady::now();
  Steady::time_point due = last;
  double unreported = 0;
};

}  // namespace Pelmar::Engine
