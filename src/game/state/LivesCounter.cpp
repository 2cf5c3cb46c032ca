/*
 * Counts lives and gift time down locally from the backend's last figures. Both countdowns take
 * whole seconds from `PassingSeconds`; new lives data replaces the running life countdown, which
 * ends by itself when the lives are full.
 */
#include "game/state/LivesCounter.h"

#include "engine/rx/Rx.h"

namespace Pelmar::Core {
namespace {

/// Follows the wall clock, as the backend does, so that a pause or a sleeping laptop doesn't leave the game behind.
/// Gives the whole seconds that have passed since it last did.
Stream<int> PassingSeconds() {
  constexpr double kRounding = 1e-3;
  static constexpr double kLongestGap = 7 * 86400;
  return Rx::EveryUpdate()
      .Select([counted = Time::Wall()]() mutable {
        const double passed = std::floor((Time::Wall() - counted) / Constants::Second + kRounding);
        // Only whole seconds are taken off, so the rest carries over: after 2.4 s it gives 2 and
        // keeps 0.4 for later.
        counted += passed * Constants::Second;
        return static_cast<int>(std::clamp(passed, 0.0, kLongestGap));
      })
      .Where([](int seconds) { return seconds > 0; });
}

}  // namespace

void LivesCounter::StartGiftCountdown() {
  PassingSeconds().Subscribe(giftCountdown, [this](int seconds) {
    player.NextGiftIn.Set(std::max(player.NextGiftIn.Value(), seconds) - seconds);
  });
}

void LivesCounter::HandleNewLivesData(const ServerLivesData& data) {
  livesDataDisposables.Clear();
  serverLivesData = data;
  serverLivesData.MaxLives = std::max(data.MaxLives, 0);
  player.Lives.Set(std::clamp(data.Lives, 0, MaxLives()));
  player.NextLifeIn.Set(data.NextLifeIn);
  if (data.NextLifeIn < 0) return;
  // A tick that fills the lives clears the bag, and the loop must then stop even if seconds are
  // left over.
  const Owner counting = livesDataDisposables;
  PassingSeconds().Subscribe(counting, [this, counting](int seconds) {
    for (; seconds > 0 && !counting.Ended(); --seconds) LifesTimerTick();
  });
}

void LivesCounter::LifesTimerTick() {
  if (player.NextLifeIn.Value() > 1) return player.NextLifeIn.Set(player.NextLifeIn.Value() - 1);
  // The bounds keep the result between 0 and the maximum; with a maximum of 0 both are -1, which
  // gives 0.
  player.Lives.Set(std::clamp(player.Lives.Value(), -1, MaxLives() - 1) + 1);
  const bool full = player.Lives.Value() == MaxLives();
  player.NextLifeIn.Set(full ? -1 : serverLivesData.LifeTimerInterval);
  if (full) livesDataDisposables.Clear();
}

void LivesCounter::SetLivesAmount(ServerGrantLives lives) {
  player.Lives.Set(lives.amount);
  if (lives.maxReached) player.NextLifeIn.Set(-1);
}

}  // namespace Pelmar::Core
