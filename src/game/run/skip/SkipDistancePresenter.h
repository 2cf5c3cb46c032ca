#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Holders.h"
#include "game/framework/ui/AbstractView.h"
#include "game/levels/Level.h"

namespace Pelmar::Engine {
class RectTransform;
}
namespace Pelmar::Services {
struct LogEventResponse;
}

namespace Pelmar::Run {

class SkipDistanceButtonPresenter;
class SkipDistanceObjectivePresenter;

/// Offers to skip the start of an endless level for coins, and sees a skip through until the rider has landed.
class SkipDistancePresenter : public AbstractPresenter<Map::LevelPtr> {
 public:
  /// Shows the offer for a few seconds.
  void Offer(Map::LevelPtr level);
  void Display();
  void Hide();
  void OnSkip();
  /// The two ends of its request.
  void OnSuccess(const Services::LogEventResponse& response);
  void OnFailure(const std::string& reason);

  Ref<RectTransform> panel;
  Ref<SkipDistanceButtonPresenter> buttonPresenter;
  std::vector<Ref<SkipDistanceObjectivePresenter>> objectivePresenters;
  float displayDuration = 0.2f;

  /// The panel's anchored x while it is off the screen.
  static constexpr float kHiddenX = 300;

 private:
  void Refresh() override;
  Tween SlideTo(float x);
  void LockInput();
  void AwaitLanding();
  void RecountCoins();

  Tween slide;
  /// From the purchase until the rider has landed, the purchase has failed or the run has ended.
  Subscription skipping;
  Subscription inputLock;
};

using SkipDistancePresenterInstance = BehaviourInstance<SkipDistancePresenter>;

}  // namespace Pelmar::Run
