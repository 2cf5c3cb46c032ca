#pragma once

#include "game/shop/chest/AbstractChestPopupController.h"
#include "game/state/records/ServerRewards.h"

namespace Pelmar::Core::ChestPopup {

/// Reveals a present or a gift: coins, gems, then the cards of each item.
class ChestPopupController : public AbstractChestPopupController<ServerRewardItems, ChestPopupController> {
 public:
  using AbstractChestPopupController::GetItemViewModels;

  void Display(const ServerRewardItems& sourceData) override { Display(sourceData, true); }
  /// Without `addCurrencies` the caller sets the balances.
  void Display(const ServerRewardItems& sourceData, bool addCurrencies);
  /// For rewards that arrive when there is no screen left to show them.
  static void Credit(const ServerRewardItems& rewards);

 protected:
  void ApplyData(const ServerRewardItems& sourceData) override;
  Cards GetItemViewModels(const ServerRewardItems& sourceData) override;

 private:
  bool applyCurrencies = true;
};

}  // namespace Pelmar::Core::ChestPopup
