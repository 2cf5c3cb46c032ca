#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Curve.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Game.h"

namespace Pelmar::Core {

/// The fly-out: icons leave a balance one after another for what is being bought, while a count runs from n to 0.
class CurrencyExpenseAnimation : public Component {
 public:
  using Pool = ObjectPool<RectTransform>;

  /// Ends any running one first. The count completes when the last icon has faded; without icons it emits nothing.
  Stream<int> StartAnimation(int amount, Vec3 targetPosition);
  void Clear();

  Template<RectTransform> iconTemplate;
  Ref<RectTransform> source;
  /// Icons for an amount.
  Curve amountCurve;
  /// Seconds that an icon flies, waits before it, and fades after it.
  float minSpeed = 0, maxSpeed = 0;
  float minDelay = 0, maxDelay = 0;
  float fadeDuration = 0;

 private:
  std::optional<Subject<int>> subject;
  std::optional<Pool> pool;
  Bag running;
};

}  // namespace Pelmar::Core
