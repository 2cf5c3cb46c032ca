/*
 * Captions a revealed reward. Display scales the panel up, then fills the bar and counts its label
 * side by side, and with an upgrade available ends in AnnounceUpgrade, whose pulses have no end of
 * their own. They stay in `shakes` until Hide empties it, so Hide belongs between two rewards.
 */
#include "game/shop/chest/ChestPopupItemInfoView.h"

#include "engine/ui/UiTweens.h"
#include "game/framework/ui/UiExtensions.h"

namespace Pelmar::Core::ChestPopup {
namespace {

constexpr float kUpgradePulseScale = 1.2f;

}  // namespace

void ChestPopupItemInfoView::Refresh() {
  title->text = model.Title;
  rarity->text = model.Rarity;
  rarity->color = model.RarityTextColor;
  progressText->text = model.ProgressText(0);
  // A share of 1.3 draws as a full bar.
  progressBar->fillAmount = Math::Clamp01(model.ProgressOwned);
  arrow->Object().SetActive(model.DisplayArrow);
  progress->SetActive(model.DisplayProgress);
  upgradeAvailable->Object().SetActive(model.UpgradeAvailable);
}

Sequence ChestPopupItemInfoView::Display() {
  Object().SetActive(true);
  Object().SetLocalScale(0);
  // An earlier reward may have left the End sprites here.
  arrow->sprite = model.ArrowStart;
  progressBar->sprite = model.ProgressStart;
  const Sequence sequence(UntilDestroyed());
  sequence.Append(Tweens::Scale(Object(), 1, scaleInDuration).SetEase(Ease::OutBack))
      .Append(Tweens::Fill(*progressBar, Math::Clamp01(model.ProgressGot), fillDuration))
      .Join(Tween::Progress(UntilDestroyed(), fillDuration,
                            [this](float t) { progressText->text = model.ProgressText(t); }));
  if (model.UpgradeAvailable) sequence.AppendCallback([this] { AnnounceUpgrade(); });
  return sequence;
}

void ChestPopupItemInfoView::Hide() {
  Object().SetActive(false);
  // The pulses go first, as they would otherwise move the arrow and the label again after the
  // reset below.
  shakes.Clear();
  arrow->Object().SetLocalPosition(Vec3(0));
  upgradeAvailable->Object().SetLocalScale(1);
}

void ChestPopupItemInfoView::AnnounceUpgrade() {
  arrow->sprite = model.ArrowEnd;
  progressBar->sprite = model.ProgressEnd;
  AnimateAsUpgradeAvailableArrow(*arrow, arrowShakeDuration).OwnedBy(shakes);
  Tweens::Scale(upgradeAvailable->Object(), kUpgradePulseScale, upgradeShakeDuration)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .OwnedBy(shakes);
}

}  // namespace Pelmar::Core::ChestPopup
