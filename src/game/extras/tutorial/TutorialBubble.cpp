/*
 * Animates the speech bubble through one sequence at a time. Opening, closing and changing the
 * text each kill the running sequence and build their own. Two flags tell which way the bubble is
 * going, so that a repeated request does not start the movement over.
 */
#include "game/extras/tutorial/TutorialBubble.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar {
namespace {

constexpr float kHiddenHeight = 274;
constexpr float kWideningSeconds = 1;
constexpr float kFoldSeconds = 0.3f;

}  // namespace

void TutorialBubble::openPopup(bool instant) {
  // A bubble that is closing is still active, so it passes this test and is turned back.
  if (popup->ActiveSelf() && !closingpopup) return;
  // Restart kills the closing sequence before its callback can clear this flag, so it is cleared
  // by hand.
  closingpopup = false;
  openingpopup = true;
  popup->SetActive(true);
  Restart()
      .Append(Slide(0, popupTransitionduration))
      .Append(Widen(kSize.x, kWideningSeconds))
      .Append(Unfold(1, kFoldSeconds))
      .AppendCallback([this] { openingpopup = false; });
  if (instant) animation.Complete();
}

void TutorialBubble::closePopup(bool instant) {
  if (!popup->ActiveSelf() || closingpopup) return;
  openingpopup = false;
  closingpopup = true;
  Restart()
      .Append(Unfold(0, kFoldSeconds))
      .Append(Widen(0, kFoldSeconds).SetEase(Ease::OutExpo))
      .Append(Slide(kHiddenHeight, popupTransitionduration))
      .AppendCallback([this] {
        popup->SetActive(false);
        closingpopup = false;
      });
  if (instant) animation.Complete();
}

void TutorialBubble::swapTextAnimation(const TutorialObjective& next) {
  // A new sequence would kill the opening one and leave the bubble half open, with its flag still
  // set.
  if (openingpopup) return Show(next);
  Restart()
      .Append(Unfold(0.05f, kFoldSeconds))
      .AppendCallback([this, next] { Show(next); })
      .Append(Unfold(1, kFoldSeconds));
}

Sequence TutorialBubble::Restart() {
  animation.Kill();
  // Bound to this component's life, because the callbacks use it.
  return animation = Sequence(UntilDestroyed());
}

Tween TutorialBubble::Slide(float height, float seconds) {
  return Tweens::AnchoredMove(RectTransform::Of(*popup), Tweens::Axis::Y, height, seconds).SetEase(Ease::InOutExpo);
}

Tween TutorialBubble::Widen(float width, float seconds) {
  return Tweens::SizeDelta(*speechBubbleOuter, {width, kSize.y}, seconds).SetEase(Ease::InOutExpo);
}

Tween TutorialBubble::Unfold(float share, float seconds) {
  return Tweens::Scale(*speechBubbleInner, Vec3(1, share, 1), seconds).SetEase(Ease::InOutExpo);
}

void TutorialBubble::Show(const TutorialObjective& objective) {
  RedBackgroundForText->Object().SetActive(objective.usesInterruptBackground);
  popupText->text = objective.description;
}

}  // namespace Pelmar
