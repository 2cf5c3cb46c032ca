#pragma once

#include "engine/ui/Label.h"
#include "game/shop/currency/CurrencyExpenseAnimation.h"

namespace Pelmar::Core {

/// For tuning: plays a fly-out whenever it is enabled, and shows the count.
class CurrencyAnimationTester : public Component {
 public:
  Ref<CurrencyExpenseAnimation> animation;
  int amount = 25;
  Ref<GameObject> target;
  Ref<Label> text;

 protected:
  void OnEnable() override;
};

}  // namespace Pelmar::Core
