/*
 * Runs the reward tab through its stages: offer the video, wait for the reward, open the gift. The
 * owner reports each event through a method, and SetGiftReady switches between the two resting
 * states. `openGiftButton->interactable` doubles as the sign that a gift is waiting, which
 * AdClosed reads.
 */
#include "game/menu/endscreen/EndScreenWatchAdView.h"

#include "game/framework/ui/ImageFader.h"

namespace Pelmar::EndScreen {

namespace {

constexpr float kLateRewardSeconds = 0.5f;

}  // namespace

void EndScreenWatchAdView::Hide() {
  externalDisposables.Clear();
  Object().SetActive(false);
}

void EndScreenWatchAdView::SetGiftReady(bool ready) {
  earnButton->Object().SetActive(!ready);
  // Enabling the animator starts its rattle, and disabling it puts the present back at rest.
  giftAnimator->SetEnabled(ready);
  openGiftButton->interactable = ready;
}

void EndScreenWatchAdView::FadeOutFader() {
  if (fader->Object().ActiveSelf()) ImageFader::StartFadeOnObject(*fader, false);
}

void EndScreenWatchAdView::AdRequested() {
  earnButton->Object().SetActive(false);
  giftAnimator->SetEnabled(false);
}

void EndScreenWatchAdView::AdRewarded() {
  SetGiftReady(true);
  ImageFader::StartFadeOnObject(*fader, true);
}

void EndScreenWatchAdView::AdClosed() {
  // Only the latest close may count down to a reset.
  pendingReset.Kill();
  if (openGiftButton->interactable) return;
  // A reward 0.2 s after the close makes the button interactable; if it still is at 0.5 s, the
  // gift stays.
  pendingReset = Tween::DelayedCall(UntilDestroyed(), kLateRewardSeconds, [this] {
    if (!openGiftButton->interactable) GiftOpeningFailed();
  });
}

void EndScreenWatchAdView::AdRequestFailed() { SetGiftReady(false); }

void EndScreenWatchAdView::GiftOpening() {
  earnButton->Object().SetActive(false);
  openGiftButton->interactable = false;
}

void EndScreenWatchAdView::GiftOpened() {
  giftAnimator->TriggerPresentOpen();
  openGiftButton->interactable = false;
}

void EndScreenWatchAdView::GiftOpeningFailed() {
  SetGiftReady(false);
  FadeOutFader();
}

void EndScreenWatchAdView::CleanupGift() { FadeOutFader(); }

}  // namespace Pelmar::EndScreen
