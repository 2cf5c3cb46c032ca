#pragma once

#include "game/framework/Constants.h"
#include "game/framework/Timer.h"
#include "game/run/Messages.h"

namespace Pelmar::Core::inline Levels {

/// A timer that stands still while the game is paused.
class TimerLevelComponent {
 public:
  /// The stream gives the milliseconds. Throws while it holds a timer.
  Stream<int> Start(Bag& disposables) {
    if (Timer) throw std::logic_error("Double start detected");
    Timer.emplace(Constants::GameTimerRate).Start();
    pauses = Broker::Receive<Run::GamePauseMessage>().Subscribe(
        disposables, [this](const Run::GamePauseMessage& message) { GamePause(message.IsPaused); });
    return *Timer;
  }

  void GamePause(bool isPaused) {
    if (!Timer) throw std::logic_error("No timer");
    isPaused ? Timer->Stop() : Timer->Start();
  }

  void Stop() {
    pauses.Dispose();
    Timer.reset();
  }

  ~TimerLevelComponent() { Stop(); }

  std::optional<Core::Timer> Timer;

 private:
  Subscription pauses;
};

}  // namespace Pelmar::Core::inline Levels
