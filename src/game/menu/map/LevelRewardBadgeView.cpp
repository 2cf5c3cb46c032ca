/*
 * Paints a path reward from its model and builds the tweens that move, pulse and fade it. The
 * tweens are returned to the caller, which can chain, delay or loop them.
 */
#include "game/menu/map/LevelRewardBadgeView.h"

#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::Map {

void LevelRewardBadgeView::Refresh() {
  quantity->text = model.Quantity;
  newLabel->SetActive(model.IsNew);
  background->sprite = model.Background ? model.Background : standardBackground;
  icon->sprite = model.Icon;
  icon->Object().SetActive(model.Icon != nullptr);
  background->raycastTarget = model.Clickable;
  Object().SetLocalPosition(Vec3(model.Position, 0));
  for (const Ref<GreyOut>& effect : uiEffects) effect->SetEnabled(model.Grey);
  for (const Ref<GameObject>& mark : claimMarks) mark->SetActive(model.Claimable);
}

Tween LevelRewardBadgeView::AnimateIncome(const LevelRewardBadgeView& alignTo) {
  // The last run ended with a fade to 0, so without this the badge would fly unseen.
  canvasGroup->alpha = 1;
  // LocalMove works in the parent's space, hence the conversion; if it fails, the target is the
  // parent's origin.
  const Vec2 middle = Ref(RectTransform().ParentRect())->ScreenToLocal(Screen::Size() / 2.0f).value_or(Vec2(0));
  Object().SetPosition(Vec3(alignTo.RectTransform().ScreenRect().Center(), 0));
  return Sequence(UntilDestroyed())
      .Append(Tweens::LocalMove(Object(), Vec3(middle, 0), screenCenterReachDuration).SetEase(Ease::OutCubic))
      .Join(Tweens::Scale(Object(), scaleFactor, screenCenterReachDuration).SetEase(Ease::OutBack))
      .AppendInterval(screenCenterHoldDuration)
      .Append(AnimateFadeOut(hideDuration));
}

Tween LevelRewardBadgeView::PlayUnlockAnimation() { return PlayUnlockPulse(Object()); }

Tween LevelRewardBadgeView::AnimateFadeIn(float duration) { return Tweens::Fade(*canvasGroup, 1, duration); }

Tween LevelRewardBadgeView::AnimateFadeOut(float duration) { return Tweens::Fade(*canvasGroup, 0, duration); }

// Two Yoyo loops make one trip out and one back, 0.2 s each, so 0.4 s in all.
Tween PlayUnlockPulse(GameObject& badge) { return Tweens::Scale(badge, 2, 0.2f).SetLoops(2, LoopType::Yoyo); }

}  // namespace Pelmar::Map
