#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "game/framework/ui/AbstractController.h"
#include "game/shop/wheel/FortuneWheelItemsView.h"

namespace Pelmar::Engine {
class AudioSource;
}
namespace Pelmar::Core {
class CurrencyAnimation;
}
namespace Pelmar::Services {
class BackendResponse;
}

namespace Pelmar::FortuneWheel {

class FortuneWheelPopupView;
class FortuneWheelView;

/// The wheel's tab. The backend draws the prize and books it; the wheel is then turned to match.
class FortuneWheelController : public AbstractController<FortuneWheelController> {
 public:
  /// Also gives up a spin that is under way; its prize is kept.
  void ResetWheel(bool refreshPlayerData);
  static int GetSpinCost();
  void SpinClicked();
  void HandleWheelResponse(const Services::BackendResponse& reply);

  Ref<FortuneWheelView> view;
  Ref<FortuneWheelItemsView> itemsView;
  Ref<FortuneWheelPopupView> popupView;
  Ref<CurrencyAnimation> coinAnimation;
  /// The wheel's angle at which each slot is under the pointer.
  std::array<float, kSlotCount> spinOffsets{};
  Ref<AudioSource> wheelSpinningAudio;
  std::string refundSound, errorSound, winSound;
  SpritePtr refund25Sprite, refund50Sprite;

 protected:
  void OnEnable() override;
  void Start() override;
  bool IsLoggable() const override { return true; }
  void InternalDisplay(bool wasAlreadyVisible) override;
  void InternalHide() override;

 private:
  enum SpinResult { None = 0, MonsterPrepared = 1, ResponseReceived = 2, ReadyToSpin = 3 };

  void BackClicked();
  void ResetWheelPlayerDataRefreshed();
  void OnSpinFailed(const std::string& reason);
  void TryPerformSpin(SpinResult achieved);
  void SpinCompleted();
  void PayOutCoins();
  void SubscribeToPopup();
  void HidePopup();
  void PopupSelectClicked();
  void PopupClosedClicked();
  const FortuneWheelItemView::Model& Prize() const { return itemModels.Items[prizeItemIndex].value(); }

  FortuneWheelItemsView::Model itemModels;
  ReactiveProperty<int> spinCost;
  ReactiveProperty<bool> spinPossible;
  ReactiveProperty<std::string> message;
  std::size_t prizeItemIndex = 0;
  bool paidSpin = false;
  bool spinning = false;
  int spinResult = None;
  /// All that the present spin, or the reset before it, still waits for.
  Bag spin;
  Bag popupDisposables;
};

}  // namespace Pelmar::FortuneWheel
