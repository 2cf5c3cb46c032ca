/*
 * Owns one timer per run and stops or restarts it on pause messages. Start may be called again
 * after Stop has removed the timer.
 */
#include "game/levels/kinds/TimerLevelComponent.h"

#include <stdexcept>

#include "game/framework/Constants.h"
#include "game/run/Messages.h"

namespace Pelmar::Core::inline Levels {

Stream<int> TimerLevelComponent::Start(Bag& disposables) {
  if (Timer) throw std::logic_error("Double start detected");
  Timer.emplace(Constants::GameTimerRate).Start();
  pauses = Broker::Receive<Run::GamePauseMessage>().Subscribe(
      disposables, [this](const Run::GamePauseMessage& message) { GamePause(message.IsPaused); });
  return *Timer;
}

void TimerLevelComponent::GamePause(bool isPaused) {
  if (!Timer) throw std::logic_error("No timer");
  isPaused ? Timer->Stop() : Timer->Start();
}

void TimerLevelComponent::Stop() {
  // The pause subscription goes first, because GamePause throws when a message arrives without a
  // timer.
  pauses.Dispose();
  Timer.reset();
}

TimerLevelComponent::~TimerLevelComponent() { Stop(); }

}  // namespace Pelmar::Core::inline Levels
