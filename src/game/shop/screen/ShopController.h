#pragma once

#include "game/framework/ui/AbstractController.h"
#include "game/shop/screen/ShopView.h"

namespace Pelmar::Core {
class CurrencyAnimation;
class CurrencyExpenseAnimation;
inline namespace ServerStructures {
struct ServerGrantLives;
struct ServerPurchaseSpecialResponse;
struct ServerPurchaseSpecialResponseSuccess;
}  // namespace ServerStructures
}  // namespace Pelmar::Core

namespace Pelmar::Shop {

class ShopInfoPopup;

/// The shop tab. ShopController.cpp fills its list; ShopPurchases.cpp has what a tap on a tile leads to.
class ShopController : public AbstractController<ShopController> {
 public:
  /// At once. Call it when the switch to the shop's tab is done.
  void ScrollTo(ShopView::SectionType sectionType) { view->ScrollTo(sectionType); }

  void GemsClicked(ShopItemView& tile);
  void CoinsClicked(ShopItemView& tile);
  void LivesClicked(ShopItemView& tile);
  void PresentClicked(ShopItemView& tile);
  void FreeGiftClicked();
  /// The answer to a purchase with gems: one that doesn't hold the purchase is a refusal, whatever it lacks.
  void CheckSpecialResponseForFail(const ServerPurchaseSpecialResponse& reply,
                                   const std::function<void(const ServerPurchaseSpecialResponseSuccess&)>& next);

  Ref<ShopView> view;
  Ref<ShopInfoPopup> infoPopup;
  Ref<CurrencyAnimation> coinAnimation, gemsAnimation, livesAnimation;
  Ref<CurrencyExpenseAnimation> gemsExpenseAnimation;

 protected:
  void OnEnable() override;
  bool IsLoggable() const override { return true; }
  void InternalDisplay(bool wasAlreadyVisible) override;
  void InternalHide() override;

 private:
  using Bought = ServerPurchaseSpecialResponseSuccess;

  void ShopDataResponse();

  Subscription LockInput();
  /// Runs `next` with input still locked, or says why not and unlocks.
  void PurchaseSpecial(const char* group, const std::string& shortCode, std::function<void(const Bought&)> next);
  void OnSpecialPurchaseFail(const std::string& reason);
  void AnimateGemsExpense(int newGemsValue, Vec3 destination, Action next);
  void AnimateCoinsIncome(int amount, int newCoinsValue);
  void AnimateLivesIncome(const ServerGrantLives& grant);
  void AnimateGemsIncome(const std::string& productID);
  void RevealPresent(const std::string& shortCode, const Bought& bought);
  void UnlockNearEndOf(const CurrencyAnimation& animation);
  void AfterVideo(Action next);
  void RequestVideoLives();
  void RequestFreeGift();

  bool initialized = false;
  Bag shopDataDisposables;
  Bag confirmation;
  Bag inputLock;
};

}  // namespace Pelmar::Shop
