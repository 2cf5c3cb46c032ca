/*
 * Plays an ad as a countdown: each load allows one attempt to show, and the reward comes only if
 * the countdown ends before Close is called.
 */
#include "services/ads/HouseAd.h"

#include <algorithm>

#include "engine/rx/Rx.h"

namespace Pelmar::Services {
using namespace Engine;

void HouseAd::LoadAd(const std::string&) {
  loading.Clear();
  if (fault == Fault::Stalls) return;
  Rx::AfterFrames().Subscribe(loading, [this] {
    loaded = fault != Fault::FailsToLoad;
    if (!loaded) failedToLoad.OnNext("No ad to show");
  });
}

void HouseAd::Show() {
  if (showing.Value()) return;
  // The exchange runs first, so an attempt uses up the load even under FailsToShow.
  if (!std::exchange(loaded, false) || fault == Fault::FailsToShow) {
    Rx::AfterFrames().Subscribe(playing, [this] { failedToShow.OnNext("The ad could not be shown"); });
    return;
  }
  endsAt = Time::Now(Clock::Real) + kSeconds;
  Rx::Timer(kSeconds, Clock::Real).Subscribe(playing, [this] {
    rewarded.OnNext();
    Close();
  });
  showing.Set(true);
}

float HouseAd::SecondsLeft() const { return static_cast<float>(std::max(endsAt - Time::Now(Clock::Real), 0.0)); }

void HouseAd::Close() {
  if (!showing.Value()) return;
  // Drops the timer, so closing early gives no reward.
  playing.Clear();
  showing.Set(false);
  closed.OnNext();
}

}  // namespace Pelmar::Services
