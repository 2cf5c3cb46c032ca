#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Holders.h"

namespace Pelmar::Engine {
class CanvasGroup;
class RectTransform;
class UiImage;
}  // namespace Pelmar::Engine

namespace Pelmar::Run::inline TapToPlay {

/// The two thumbs that show how to steer. The tweens play by themselves, or as part of a flow's sequence.
class TapToPlayHands : public Component {
 public:
  Tween FadeIn() { return FadeIn(fadeDuration); }
  Tween FadeOut() { return FadeOut(fadeDuration); }
  Tween FadeIn(float duration);
  Tween FadeOut(float duration);

  void SetStaticAnimation() { Animate(Animation::Static); }
  void SetDefaultAnimation() { Animate(Animation::Default); }

  Tween HalfFadeOutBothHandsAndMoveToTheCenter();
  Tween HalfFadeOutAndStopAnimatingLeftHand();
  Tween AnimateLeftHand() { return AnimateHand(*leftHand, Animation::LeftHand); }
  Tween AnimateRightHand() { return AnimateHand(*rightHand, Animation::RightHand); }
  Tween FadeOutAndDisableBothHands();

  Ref<CanvasGroup> canvasGroup;
  /// Each turns about its own pivot, the wrist.
  Ref<UiImage> leftHand;
  Ref<UiImage> rightHand;
  Ref<RectTransform> pivot;
  float fadeDuration = 0.4f;
  float handsFadeOutAmount = 0.4f;

 private:
  /// By default the thumbs take turns.
  enum class Animation { Static, Default, LeftHand, RightHand };

  void Update() override;
  void Animate(Animation next);
  Tween AnimateHand(UiImage& hand, Animation alone);
  void AnchorPivotToTheMiddle();

  Animation animation = Animation::Default;
  float animationTime = 0;
  /// 0 at rest, 1 pressed down.
  float leftPress = 0;
  float rightPress = 0;
};

using TapToPlayHandsInstance = BehaviourInstance<TapToPlayHands>;

}  // namespace Pelmar::Run::inline TapToPlay
