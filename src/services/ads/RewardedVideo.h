#pragma once

#include <string>

#include "engine/rx/Subject.h"

namespace Pelmar::Services {

/// An ad service's rewarded video. Its events come on the main thread, and never inside a call.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual void LoadAd(const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  /// Ends in Closed, after Rewarded if it was watched to the end, or in FailedToShow.
  virtual void Show() = 0;

  Engine::Stream<> Rewarded() const { return rewarded; }
  Engine::Stream<> Closed() const { return closed; }
  Engine::Stream<std::string> FailedToLoad() const { return failedToLoad; }
  Engine::Stream<std::string> FailedToShow() const { return failedToShow; }

 protected:
  Engine::Subject<> rewarded;
  Engine::Subject<> closed;
  Engine::Subject<std::string> failedToLoad;
  Engine::Subject<std::string> failedToShow;
};

}  // namespace Pelmar::Services
