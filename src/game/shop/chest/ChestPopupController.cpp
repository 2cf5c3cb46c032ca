/*
 * Turns a server reward into cards and books it on the player. Display notes whether currencies
 * are to be added, then the base class builds the cards and only afterwards calls ApplyData.
 * Credit does the same booking in full, without cards.
 */
#include "game/shop/chest/ChestPopupController.h"

#include "game/framework/Logger.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Core::ChestPopup {
namespace {

void ApplyGoods(const ServerRewardItems& reward) {
  for (const ServerRewardGood& good : reward.goods) {
    Player().SetItemLevel(good.shortCode, good.level);
    ShopDataManager::Instance()->IncQuantity(good.shortCode, good.quantity);
  }
}

void ApplyCurrencies(const ServerRewardItems& reward) {
  Player().Coins.Set(Player().Coins.Value() + reward.coinsWon);
  Player().Gems.Set(Player().Gems.Value() + reward.gemsWon);
}

}  // namespace

void ChestPopupController::Display(const ServerRewardItems& sourceData, bool addCurrencies) {
  // Has to be set before the base call, as ApplyData reads it in there.
  applyCurrencies = addCurrencies;
  AbstractChestPopupController::Display(sourceData);
}

void ChestPopupController::Credit(const ServerRewardItems& rewards) {
  ApplyGoods(rewards);
  ApplyCurrencies(rewards);
}

void ChestPopupController::ApplyData(const ServerRewardItems& sourceData) {
  ApplyGoods(sourceData);
  if (applyCurrencies) ApplyCurrencies(sourceData);
}

ChestReveal::Cards ChestPopupController::GetItemViewModels(const ServerRewardItems& sourceData) {
  // A currency that wasn't won still takes its slot as an empty optional. A reward of three goods
  // and no currency makes five cards here, and five is what the log says.
  Cards cards{GetCurrencyViewModels("CURRENCY_PILE_OF_COINS", "Coins", Player().Coins.Value(), sourceData.coinsWon),
              GetCurrencyViewModels("CURRENCY_PILE_OF_GEMS", "Gems", Player().Gems.Value(), sourceData.gemsWon)};
  for (const ServerRewardGood& good : sourceData.goods) {
    cards.push_back(GetItemViewModels(good.shortCode, good.quantity, good.level));
  }
  Logger::LogWarning(this, fmt::format("GetItemViewModels {}", cards.size()));
  return cards;
}

}  // namespace Pelmar::Core::ChestPopup
