#pragma once

#include <optional>

#include "game/framework/Timer.h"

namespace Pelmar::Core::inline Levels {

/// A timer that stands still while the game is paused.
class TimerLevelComponent {
 public:
  TimerLevelComponent() = default;
  TimerLevelComponent(const TimerLevelComponent&) = delete;
  TimerLevelComponent& operator=(const TimerLevelComponent&) = delete;
  ~TimerLevelComponent();

  /// The stream gives the milliseconds. Throws while it holds a timer.
  Stream<int> Start(Bag& disposables);
  void GamePause(bool isPaused);
  void Stop();

  std::optional<Core::Timer> Timer;

 private:
  Subscription pauses;
};

}  // namespace Pelmar::Core::inline Levels
