#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/menu/endscreen/GiftAnimator.h"

namespace Pelmar::EndScreen {

/// The reward tab: watch a video, then open the gift.
class EndScreenWatchAdView : public Component {
 public:
  void Display() { Object().SetActive(true); }
  void Hide();

  void AdRequested();
  void AdRewarded();
  /// Offers the video again in a moment, unless its reward still arrives.
  void AdClosed();
  void AdRequestFailed();
  void GiftOpening();
  void GiftOpened();
  /// There was no gift.
  void GiftOpeningFailed();
  /// The request failed, and the gift can be tapped again.
  void GiftOpeningInterrupted() { openGiftButton->interactable = true; }
  void CleanupGift();

  /// For what should end when the tab is hidden.
  Bag externalDisposables;

  Ref<Button> earnButton, openGiftButton;
  Ref<GiftAnimator> giftAnimator;
  Ref<UiImage> fader;

 private:
  void SetGiftReady(bool ready);
  void FadeOutFader();

  Tween pendingReset;
};

}  // namespace Pelmar::EndScreen
