#pragma once

#include "engine/rx/Subject.h"
#include "game/framework/Game.h"

namespace Pelmar::Core {

/// Counts real milliseconds while it is started. As a stream it gives each new value, but not the present one.
class Timer : public Stream<int> {
 public:
  /// Seconds between two values.
  explicit Timer(double frequency) : Timer(frequency, {}) {}

  int Value() const { return static_cast<int>(seconds * 1000 + kRounding); }
  /// Does nothing while it runs.
  void Start();
  void Stop() { ticks.Dispose(); }
  void Reset() { seconds = 0; }

 private:
  static constexpr double kRounding = 0.01;

  Timer(double frequency, const Subject<int>& subject) : Stream<int>(subject), values(subject), period(frequency) {}

  Subject<int> values;
  double period;
  double seconds = 0;
  double lastTickTime = 0;
  Subscription ticks;
  Bag lifetime;
};

}  // namespace Pelmar::Core
