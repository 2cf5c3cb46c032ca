/*
 * Runs one spin of the wheel from click to payout and keeps the tab's cost, notice and buttons in
 * step with the player's account. A click starts the monsters' wind-up and the backend request
 * side by side; when both are done, the wheel turns to the slot of the prize that the backend
 * chose. Once it rests, coins are counted up or a popup offers the item, and ResetWheel then
 * clears the board and reloads the account. The spin's timers and follow-ups hang on the bag
 * `spin`, so clearing it abandons them at once.
 */
#include "game/shop/wheel/FortuneWheelController.h"

#include "engine/audio/AudioSource.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/framework/BackendRequests.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shop/characters/CharactersShopExtensions.h"
#include "game/shop/currency/CurrencyAnimation.h"
#include "game/shop/wheel/FortuneWheelPopupView.h"
#include "game/shop/wheel/FortuneWheelView.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::FortuneWheel {
namespace {

// Seconds after the wheel starts to turn.
constexpr double kSpinningAudioAt = 0.15;
// Counted from the turn like the times around it, not from the start of the sound: the audio plays
// from 0.15 to 8.5, about 8.35 seconds, unless a reset stops it sooner.
constexpr double coinPrizeWheelAudioDuration = 8.5;
constexpr double kRefundSoundAt = 9.5;

constexpr double kPopupDelay = 0.5;
// Highest refund that still gets the smaller picture: 25 shows refund25Sprite, 26 shows
// refund50Sprite.
constexpr int kSmallRefund = 25;
constexpr char kBadReply[] = "The wheel is out of order";

struct WheelGood {
  bool isPrize = false;
  bool isCoin = false;
  int coinValue = 0;
  std::string shortCode, name, description;
  PELMAR_RECORD(isPrize, isCoin, coinValue, shortCode, name, description)
};

std::vector<WheelGood> GoodsOf(const Services::BackendResponse& reply) {
  return FromJsonArray<WheelGood>(reply.ScriptData()["result"]["virtualGoods"]);
}

/// An account load doesn't touch the catalogue.
void MakePrizeOwned(const Services::BackendResponse& reply) {
  const Ref<ShopDataManager> catalogue = ShopDataManager::Instance();
  for (const WheelGood& good : GoodsOf(reply)) {
    if (catalogue && good.isPrize && !good.isCoin) catalogue->IncQuantity(good.shortCode, 1);
  }
}

// Tries the kinds in turn, and the first match decides: character, gear, accessory of the first
// catalogue, then embedded accessory, which goes to the gloves slot. A code that fits none changes
// nothing.
void StoreAsWorn(const std::string& code) {
  if (Characters::IsCharacterShortCode(code)) return Player().SetLastPlayedCharacter(code);
  if (Characters::IsGearShortCode(code)) return Player().SetGear(code);
  const auto& catalogues = Hub().AccessoriesDescriptors();
  if (const CharacterAccesory* entry = catalogues.empty() ? nullptr : catalogues.front().Item(code)) {
    Player().SetEquippedAccessory(entry->slotName, code);
  } else if (Characters::IsEmbeddedAccessoryShortCode(code)) {
    Player().SetEquippedAccessory(Constants::GlovesSlot, code);
  }
}

}  // namespace

void FortuneWheelController::OnEnable() {
  view->BackClicked().Subscribe(UntilDisabled(), [this] { BackClicked(); });
  view->SpinClicked().Subscribe(UntilDisabled(), [this] { SpinClicked(); });
  view->SpinCompleted().Subscribe(UntilDisabled(), [this] { SpinCompleted(); });
}

void FortuneWheelController::Start() { view->SetModel({Player().Coins, spinCost, spinPossible, message}); }

void FortuneWheelController::InternalDisplay(bool /*wasAlreadyVisible*/) { ResetWheel(true); }

void FortuneWheelController::InternalHide() {
  HidePopup();
  // `spinning` stays true until a reset, so leaving during the turn, the payout or the popup also
  // lands here.
  if (spinning) ResetWheel(true);
}

void FortuneWheelController::BackClicked() {
  Hide();
  // Or the wheel's tab would stay chosen, with nothing behind it.
  HomeScreen::HomeScreenController::Instance()->SwitchActiveButton(HomeScreen::ButtonType::Mountains);
}

int FortuneWheelController::GetSpinCost() { return Player().WheelOfFortuneSpinPrice; }

void FortuneWheelController::ResetWheel(bool refreshPlayerData) {
  spinning = false;
  // Drops what a previous spin or reload still had pending, before the reload below is put in the
  // same bag.
  spin.Clear();
  coinAnimation->Clear();
  HidePopup();
  wheelSpinningAudio->Stop();
  // From here on Prize() has no value to return and would throw, so callers read what they need of
  // the prize first.
  itemsView->SetModel(itemModels = {});
  view->RestoreButtonsState();
  view->Reset();
  if (!refreshPlayerData) return;
  Hub().RefreshPlayerRemoteData().Subscribe(
      spin, [this] { ResetWheelPlayerDataRefreshed(); },
      [this](const Error& error) { logger.LogWarning(ReasonOf(error)); });
}

void FortuneWheelController::ResetWheelPlayerDataRefreshed() {
  logger.Log("ResetWheelPlayerDataRefreshed");
  const PlayerRemoteData& player = Player();
  // With one ticket the cost is 0 and even 0 coins are enough; without tickets, 30 coins against a
  // price of 50 give NOT ENOUGH COINS.
  const int cost = player.WheelOfFortuneTickets > 0 ? 0 : GetSpinCost();
  const bool affordable = player.Coins.Value() >= cost;
  logger.LogFormat("ResetWheel: spinCost {0}; tickets {1}; coins {2}", cost, player.WheelOfFortuneTickets,
                   player.Coins.Value());
  spinCost.Set(cost);
  // Forced: after an error the buttons are on although this says no.
  spinPossible.Force(affordable && !player.OwnsAllSpinningWheelItems);
  message.Set(player.OwnsAllSpinningWheelItems ? "ALL ITEMS OWNED" : affordable ? "" : "NOT ENOUGH COINS");
  logger.LogFormat("ResetWheel spinPossible {0}", spinPossible.Value());
}

void FortuneWheelController::SpinClicked() {
  if (std::exchange(spinning, true)) return;
  spin.Clear();
  message.Set({});
  view->StashButtonsState();
  view->DisableButtons();
  wheelSpinningAudio->SetEnabled(!Hub().LocalData().MuteAllSounds.Value());
  spinResult = None;
  paidSpin = Player().Coins.Value() >= GetSpinCost() && Player().WheelOfFortuneTickets <= 0;
  view->PrepareSpinMonsters([this] { TryPerformSpin(MonsterPrepared); });
  BackendClient().Send(
      LogEventRequest("SPIN_FORTUNEWHEEL_EVT").SetEventAttribute("BUILD_VERSION_ATTR", Constants::GAME_BUILD_VERSION),
      [this, watching = Owner(spin)](const LogEventResponse& reply) {
        // Before the check below: a prize already drawn is added to the catalogue even if the tab
        // was left and the spin given up.
        MakePrizeOwned(reply);
        if (!watching.Ended()) HandleWheelResponse(reply);
      });
}

void FortuneWheelController::HandleWheelResponse(const Services::BackendResponse& reply) {
  if (reply.HasErrors()) return OnSpinFailed(reply.Errors()["error"].AsString().value_or(kBadReply));
  const std::vector<WheelGood> goods = GoodsOf(reply);
  const auto prize = std::find_if(goods.begin(), goods.end(), [](const WheelGood& good) { return good.isPrize; });
  // Items has kSlotCount entries, so a ninth good would be written past its end. Fewer are fine:
  // the spare slots stay question marks.
  if (goods.size() > kSlotCount || prize == goods.end()) return OnSpinFailed(kBadReply);

  for (std::size_t i = 0; i < goods.size(); ++i) {
    const WheelGood& good = goods[i];
    const int value = good.isCoin ? good.coinValue : 0;
    const SpritePtr picture = !good.isCoin           ? Hub().Portrait(good.shortCode)
                              : value > kSmallRefund ? refund50Sprite
                                                     : refund25Sprite;
    itemModels.Items[i] = {picture, good.isPrize, good.shortCode, good.name, good.description, good.isCoin, value};
  }
  prizeItemIndex = prize - goods.begin();
  logger.LogFormat("HandleWheelResponse: payedSpin {0}; prizeItemIndex {1}", paidSpin, prizeItemIndex);
  // Takes the price off at once on this side; the reload in ResetWheel later puts the account's
  // own balance in its place.
  if (paidSpin) Player().Coins.Set(Player().Coins.Value() - GetSpinCost());
  itemsView->SetModel(itemModels);
  TryPerformSpin(ResponseReceived);
}

void FortuneWheelController::OnSpinFailed(const std::string& reason) {
  message.Set(reason);
  spinPossible.Set(false);
  AudioManager::Instance()->PlayFX(errorSound);
  logger.LogError(reason);
  prizeItemIndex = 0;
  // Without a reload, whose result would overwrite the reason in `message`. The stashed button
  // states come back, so the player can try again.
  ResetWheel(false);
}

void FortuneWheelController::TryPerformSpin(SpinResult achieved) {
  // The wind-up gives 1 and the reply gives 2, in either order; only the two together make 3,
  // ReadyToSpin.
  spinResult |= achieved;
  logger.LogFormat("TryPerformSpin {0}", spinResult);
  if (spinResult != ReadyToSpin) return;
  view->Spin(spinOffsets[prizeItemIndex]);
  Rx::Timer(kSpinningAudioAt).Subscribe(spin, [this] { wheelSpinningAudio->Play(); });
  if (!Prize().IsCoin) return;
  Rx::Timer(coinPrizeWheelAudioDuration).Subscribe(spin, [this] { wheelSpinningAudio->Stop(); });
  Rx::Timer(kRefundSoundAt).Subscribe(spin, [this] { AudioManager::Instance()->PlayFX(refundSound); });
}

void FortuneWheelController::SpinCompleted() {
  logger.Log("SpinCompleted");
  AudioManager::Instance()->PlayFX(winSound);
  if (Prize().IsCoin) return PayOutCoins();
  popupView->SetModel({Prize().Sprite, Prize().ShortCode, Prize().Name, Prize().Description});
  Rx::Timer(kPopupDelay).Subscribe(spin, [this] {
    popupView->Display();
    SubscribeToPopup();
  });
}

void FortuneWheelController::PayOutCoins() {
  // `counted` is taken as the total so far, not as a step: with 400 coins after paying and a
  // refund of 25, the last value sets 425. The reset is put off until after the completion
  // callback, since it clears the animation and this subscription.
  coinAnimation->StartAnimation(Prize().CoinValue)
      .Subscribe(
          spin, [initial = Player().Coins.Value()](int counted) { Player().Coins.Set(initial + counted); }, {},
          [this] { Rx::AfterFrames().Subscribe(spin, [this] { ResetWheel(true); }); });
}

void FortuneWheelController::SubscribeToPopup() {
  popupView->SelectClicked().Subscribe(popupDisposables, [this] { PopupSelectClicked(); });
  popupView->CloseClicked().Subscribe(popupDisposables, [this] { PopupClosedClicked(); });
}

void FortuneWheelController::HidePopup() {
  popupDisposables.Clear();
  popupView->Hide();
}

void FortuneWheelController::PopupSelectClicked() {
  logger.LogFormat("PopupSelectClicked {}", prizeItemIndex);
  ActiveCharacterManager::Instance()->Equip(Prize().ShortCode);
  StoreAsWorn(Prize().ShortCode);
  ResetWheel(true);
}

void FortuneWheelController::PopupClosedClicked() {
  logger.Log("PopupClosedClicked");
  ResetWheel(true);
}

}  // namespace Pelmar::FortuneWheel
