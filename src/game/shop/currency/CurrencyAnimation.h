#pragma once

#include "engine/rx/Subject.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Label.h"
#include "game/framework/Game.h"

namespace Pelmar::Core {

/// The fly-in: icons spring up around "+n", hold, and fly to a balance, and then a count runs from 0 to n. What the
/// count means is up to the caller. Times are in seconds; the curves are of the amount.
class CurrencyAnimation : public Component {
 public:
  /// Ends any running one first. The count completes after TotalDuration, or at Clear.
  Stream<int> StartAnimation(int amount);
  void Clear();
  float TotalDuration() const { return amountAnimationTime + delay + 2 * animationTime; }

  Template<RectTransform> iconTemplate;
  Ref<RectTransform> target;
  Ref<Label> amountText;
  /// Above this amount, most of the icons move as one batch.
  float batchModeThreshold = 20;
  Curve minBatchSpreadRadiusCurve;
  Curve maxBatchSpreadRadiusCurve;
  float separateGemsRadiusOffset = 0;
  Curve separateGemsAmountCurve;
  Curve batchSizeCurve;
  float animationTime = 0.2f;
  float amountAnimationTime = 1;
  float delay = 2;

 protected:
  void OnDestroy() override { Clear(); }

 private:
  struct Ring {
    Vec2 RandomPoint() const;
    float inner = 0;
    float outer = 0;
  };

  GameObject& ContentContainer();
  void ShowAmount(int amount);
  void FlyIcons(int count, Ring ring);
  void FlyBatch(int count, Ring ring);

  Ref<GameObject> contentContainer;
  std::optional<Subject<int>> subject;
  Bag running;
  Bag label;
};

}  // namespace Pelmar::Core
