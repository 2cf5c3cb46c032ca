/*
 * Adds up the real time between ticks, so a late tick still counts in full.
 */
#include "game/framework/Timer.h"

#include "engine/rx/Rx.h"

namespace Pelmar::Core {

void Timer::Start() {
  if (ticks) return;
  // Otherwise the first tick would count the time spent stopped.
  lastTickTime = Time::Now(Clock::Real);
  ticks = Rx::Interval(period).Subscribe(lifetime, [this] {
    const double now = Time::Now(Clock::Real);
    seconds += now - std::exchange(lastTickTime, now);
    values.OnNext(Value());
  });
}

}  // namespace Pelmar::Core
