#include "engine/host/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace Pelmar::Engine {
namespace {

/// Frames that miss the period by less than this part of it are the scheduler's noise, which would show as judder.
constexpr double kNoise = 0.2;

}  // namespace

double FramePacer::Wait(int framesPerSecond) {
  using Seconds = std::chrono::duration<double>;
  const double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
  due = std::max(due + std::chrono::duration_cast<Steady::duration>(Seconds(period)), Steady::now());
  std::this_thread::sleep_until(due);

  const Steady::time_point now = Steady::now();
  unreported += Seconds(now - std::exchange(last, now)).count();
  const double step = std::abs(unreported - period) < kNoise * period ? period : std::max(0.0, unreported);
  unreported -= step;
  return step;
}

}  // namespace Pelmar::Engine
