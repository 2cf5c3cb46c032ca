/*
 * Makes streams driven by the frame loop. Each subscriber to a timer or phase registers its own
 * callback, bound to its sink's life, so counts and deadlines aren't shared. The others are
 * composed from operators.
 */
#include "engine/rx/Rx.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Pelmar::Engine::Rx {

Stream<int> Timer(double seconds, Clock clock) { return Timer(seconds, 0.0, clock).First(); }

Stream<int> Timer(double due, double period, Clock clock) {
  return Stream<int>(Detail::Create([=](const Detail::SinkPtr& sink) {
    World::Every(Phase::Timers, sink->Life(), [=, next = Time::Now(clock) + due, count = 0]() mutable {
      if (!Time::Reached(next, clock)) return;
      // Ticks keep their beat, but those missed in a stall are not made up for.
      next += period;
      // With a period of 1, a tick due at 5 but run at 8.5 moves to 6, then to 9.5.
      if (next < Time::Now(clock)) next = Time::Now(clock) + period;
      const int tick = count++;
      sink->Next(&tick);
    });
  }));
}

Stream<> AfterFrames(int frames) { return Return().DelayFrame(frames); }

Stream<> Every(Phase phase) {
  return Stream<>(Detail::Create([phase](const Detail::SinkPtr& sink) {
    World::Every(phase, sink->Life(), [sink, unit = Unit{}] { sink->Next(&unit); });
  }));
}

Stream<> WhenAll(const std::vector<Stream<>>& streams) {
  // The filter drops every value, so the one from `Return` comes only when the merge completes.
  return Merge(streams).Where([] { return false; }).Concat(Return());
}

}  // namespace Pelmar::Engine::Rx
