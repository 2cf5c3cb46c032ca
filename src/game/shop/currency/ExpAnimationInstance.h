#pragma once

#include "game/framework/Holders.h"
#include "game/shop/currency/CurrencyAnimation.h"

namespace Pelmar::Menu {

/// The menu's fly-in of experience, which raises the player's experience and level as it counts.
class ExpAnimationInstance : public BehaviourSingleton<ExpAnimationInstance> {
 public:
  /// However it ends, the player has all of the experience afterwards.
  void StartAnimation(int gainedXP);
  /// One step of the count: at most one level.
  static void ExperienceIncreased(int initialValue, int increment);

  Ref<CurrencyAnimation> currencyAnimation;
};

}  // namespace Pelmar::Menu
