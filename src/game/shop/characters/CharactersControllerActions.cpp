/*
 * Equips, buys and upgrades items, then brings the tiles and the rider up to date. PurchaseItem
 * equips an owned item directly and requests a new one from the backend; both ways meet in the
 * PurchaseItemSuccess overload that equips, under an input lock that lasts until the effect ends
 * or a step fails. An upgrade takes no lock, so its reply has to cope with a screen that is gone.
 * CountDown lowers the shown balance bit by bit and settles it at the final amount, even when
 * interrupted.
 */
#include "engine/ui/text/RichText.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/framework/BackendRequests.h"
#include "game/framework/utils/Extensions.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/UILocker.h"
#include "game/shell/flows/Messages.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/CharactersPurchaseEffects.h"
#include "game/shop/characters/ItemFacts.h"
#include "game/shop/characters/popups/ItemUpgradePopupPresenter.h"
#include "game/shop/popups/NotEnoughPopup.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Characters {
namespace {

constexpr float kCountDownSeconds = 1;

ShopItemPtr FindItem(const std::string& shortCode) { return ShopDataManager::Instance()->TryGetItem(shortCode); }

// Coins take precedence: costs of 200 and 50 mean 200 coins, while 0 and 50 mean 50 gems.
bool CostsGems(const ShopItem& item) { return item.Currency1Cost < 1; }

int PriceOf(const ShopItem& item) { return CostsGems(item) ? std::max(item.Currency2Cost, 0) : item.Currency1Cost; }

ReactiveProperty<int>& Balance(bool gems) { return gems ? Player().Gems : Player().Coins; }

// Must run before the slot changes, or it would reset the stage of the new item and not of the one
// being taken off.
void ResetCurrentSlotContentStage(const std::string& slot) {
  const std::string worn = Player().GetSlotContent(slot);
  if (!worn.empty() && worn != Constants::EMPTY) Player().SetItemStage(worn, 0);
}

void EquipCharacter(const std::string& shortCode) {
  ResetCurrentSlotContentStage(Constants::CharacterSlot);
  Player().SetLastPlayedCharacter(shortCode);
}

void EquipGear(const std::string& shortCode) {
  ResetCurrentSlotContentStage(Constants::GearSlot);
  Player().SetGear(shortCode);
}

void EquipAccessory(const std::string& shortCode) {
  const ShopItemPtr item = FindItem(shortCode);
  // The slot comes from the item's category, so an unknown code can't be equipped.
  // PurchaseItemSuccess catches this to release the input lock, then rethrows.
  if (!item) throw std::invalid_argument("Unknown virtualGoodsGroup for " + shortCode);
  const std::string slot = ToSlot(item->Category);
  ResetCurrentSlotContentStage(slot);
  Player().SetEquippedAccessory(slot, shortCode);
}

void HandlPurchaseError(const std::string& text) { PopupText::ShowNotice(RichText::Escape(text)); }

// Finds the stage whose minimum level is exactly the one reached. With minimums 1, 5 and 10, level
// 5 gives index 1, while level 6 gives nothing because it opens no new stage.
std::optional<CharactersItemStageView::Model> StageUnlockedAt(const std::string& shortCode, int level) {
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  const int index = stats ? IndexOf(stats->stages, [level](const auto& stage) { return stage.minLevel == level; }) : -1;
  if (index < 0) return std::nullopt;
  return CharactersItemStageView::Model(Hub().Portrait(shortCode, index), index, StageState::Selected);
}

}  // namespace

std::string CharactersController::UpgradeResponse::ToString() const {
  return fmt::format("[UpgradeResponse PlayerLevel: {}, Shortcode: {}, Level: {}, GainedXp: {}, UpgradeCost: {}]",
                     playerLevel, shortcode, level, gainedXP, upgradeCost);
}

void CharactersController::EquipItem(const std::string& shortCode) {
  Broker::Publish<ItemEquippingMessage>();
  if (IsCharacterShortCode(shortCode)) {
    EquipCharacter(shortCode);
  } else if (IsGearShortCode(shortCode)) {
    EquipGear(shortCode);
  } else {
    EquipAccessory(shortCode);
  }
}

void CharactersController::UnequipAccessory(const std::string& slot) {
  // Looked up before the slot is emptied, as both refreshes below need the item that was worn.
  const ShopItemPtr previous = FindItem(Player().GetSlotContent(slot));
  ResetCurrentSlotContentStage(slot);
  Player().SetEquippedAccessory(slot, Constants::EMPTY);
  ActiveCharacterManager::Instance()->Unequip(slot);
  if (!previous) return;
  RefreshUnequipView(previous->Category);
  RefreshItemView(previous->ShortCode);
}

void CharactersController::PurchaseItem(const std::string& shortCode) {
  const ShopItemPtr item = FindItem(shortCode);
  if (!item) return;
  const bool gems = CostsGems(*item);
  // Comes before the lock is taken, so the player can answer the offer. An owned item is just
  // equipped and skips the check.
  if (!item->IsOwned && Balance(gems).Value() < PriceOf(*item)) return OfferCurrency(gems);

  // Held across the request and the animation. Each way out has to dispose it, or input stays
  // blocked.
  inputLock = UILocker::Hold(UntilDestroyed());
  if (item->IsOwned) {
    PurchaseItemSuccess(*item, equipEffect);
  } else {
    ScrollToTop(1);
    AsObservable(Services::BuyVirtualGoodsRequest{
                     .currencyType = gems ? 2 : 1, .shortCode = shortCode, .scriptData = BuildVersionAndDevice()})
        .Subscribe(
            UntilDestroyed(), [this](const auto& response) { PurchaseItemSuccess(response.BoughtItems()); },
            [this](const Error& error) { PurchaseItemFail(error); });
  }
  infoPopup->Hide();
}

void CharactersController::PurchaseItemSuccess(const Json::Array& boughtItems) {
  const ShopItemPtr item =
      boughtItems.empty() ? nullptr : FindItem(boughtItems.front()["shortCode"].AsString().value_or(""));
  // Goes by the first bought item. Without a known one there is nothing to equip or count down,
  // but the lock still has to go.
  if (!item) return inputLock.Dispose();
  CountDown(CostsGems(*item), PriceOf(*item));
  PurchaseItemSuccess(*item, EquipEffect::Spin);
}

// The handler wraps the whole body, so a throw from EquipItem or a refresh doesn't leave the input
// locked.
void CharactersController::PurchaseItemSuccess(const ShopItem& item, EquipEffect effect) try {
  const std::string& code = item.ShortCode;
  // Read before EquipItem overwrites the slot, because the old item's tile must lose its selected
  // look too.
  const std::string previous = Player().GetSlotContent(ToSlot(item.Category));
  EquipItem(code);
  if (!item.IsOwned) Hub().MakeItemOwned(code);
  RefreshItemView(code);
  RefreshItemView(previous);
  RefreshUnequipView(item.Category);
  Frame(item.Category);

  CharactersPurchaseEffects& effects = *charactersPurchaseEffects;
  (effect == EquipEffect::Spin ? effects.PurchaseAnimation(code) : effects.EquipAnimation(code))
      .Subscribe(UntilDestroyed(), [this] {
        Broker::Publish<ItemEquippedMessage>();
        inputLock.Dispose();
      });
} catch (...) {
  inputLock.Dispose();
  Broker::Publish<ItemRefusedMessage>();
  throw;
}

void CharactersController::PurchaseItemFail(const Error& error) {
  inputLock.Dispose();
  Broker::Publish<ItemRefusedMessage>();
  const auto refusal = BackendResponseErrorException::From(error);
  if (!refusal) return;
  const Json& errors = refusal->Errors();
  if (errors.Has("currency1")) return HandlPurchaseError("Not enough coins");
  if (errors.Has("currency2")) return HandlPurchaseError("Not enough gems");
  HandlPurchaseError(errors.Has("quantity") ? "Max quantity" : errors.Dump());
}

void CharactersController::UpgradeItem(const std::string& shortCode) {
  if (pendingUpgrade) return;
  // Ending a running count settles the coins at their final amount before they are compared.
  // Halfway through paying 300 out of 500 the balance still reads 350, though just 200 are left.
  countDown.Dispose();
  if (Player().Coins.Value() < GetUpgradeCost(shortCode)) return OfferCurrency(false);
  if (const OwnedItemData data = GetOwnedItemData(shortCode); data.Quantity < data.NextLevelQuantityRequired) {
    throw std::logic_error("Not enough cards, should not be triggered ever if proper UI implemented");
  }
  // Nothing is locked, so the player may have left the menu by the time of the reply.
  pendingUpgrade =
      AsObservable(
          LogEventRequest("V2_ITEM_UPGRADE_EVT").SetEventAttribute("ITEM_SHORTCODE_ATTR", shortCode).SetIntegrity())
          .Subscribe(
              Hub().UntilDestroyed(),
              [self = Ref(this)](const LogEventResponse& response) {
                // The request belongs to the hub and can outlive this controller. With the
                // controller gone, the player's data is fetched anew in place of applying the
                // reply.
                if (self) return self->UpgradeItemSuccess(response.ScriptData());
                Hub().RefreshPlayerRemoteData();
              },
              [self = Ref(this)](const Error& error) {
                if (!self) return;
                PopupText::ShowNotice(RichText::Escape(ReasonOf(error)));
                self->UpgradeItemFailed(ReasonOf(error), !IsUnanswered(error));
              });
}

void CharactersController::UpgradeItemSuccess(const Json& scriptData) {
  const auto upgrade = FromJson<UpgradeResponse>(scriptData["success"]);
  const std::string& code = upgrade.shortcode;
  const ShopItemPtr item = FindItem(code);
  if (!item) return UpgradeItemFailed("Unexpected item upgrade response");

  // The old data and stats have to be read before SetItemData, as the popup shows them next to the
  // new ones.
  const OwnedItemData data = GetOwnedItemData(code);
  const ItemStats before = GetItemStatsProgress(code, true);
  Player().SetItemData(code, upgrade.level, 0);
  const int level = Player().GetItemData(code).Level;
  // A negative cost would raise the balance, so it counts as 0.
  CountDown(false, std::max(upgrade.upgradeCost, 0));
  const ItemStats after = GetItemStatsProgress(code, true);
  RefreshItemView(code);
  Broker::Publish<ItemUpgradingMessage>();

  upgradePopupPresenter->Display();
  // The main progress is the span of the level just finished: thresholds of 10 and 30 give 20.
  // LevelUp compares the reply with the player's level as known until now, so that level must not
  // be updated earlier.
  upgradePopupPresenter->SetModel({.Header = GetHeader(*item, data.Level),
                                   .FinalHeader = GetHeader(*item, level),
                                   .Portrait = GetItemImage(code),
                                   .MainProgress = data.NextLevelQuantityRequired - data.CurrentLevelQuantityRequired,
                                   .SpeedProgress = {before.Speed, after.Speed},
                                   .TurnProgress = {before.Turn, after.Turn},
                                   .BoostProgress = {before.Boost, after.Boost},
                                   .GainedExp = upgrade.gainedXP,
                                   .StageModel = StageUnlockedAt(code, level),
                                   .LevelUp = upgrade.playerLevel > Player().Level.Value()});
  // First ends the subscription after one hiding, so a later hiding doesn't reopen the info for
  // this item. The message goes out even if the screen has been left.
  upgradePopupPresenter->HidingSubject().First().Subscribe(UntilDestroyed(), [this, code] {
    if (IsVisible()) DisplayItemInfoPopup(code);
    Broker::Publish<ItemUpgradedMessage>();
  });
}

void CharactersController::UpgradeItemFailed(const std::string& reason, bool final) {
  logger.LogWarning(reason);
  // The popup stays as it was, and so does the onboarding's hole over its button, for another try.
  if (final) Broker::Publish<ItemRefusedMessage>();
}

void CharactersController::OfferCurrency(bool gems) {
  Broker::Publish<ItemRefusedMessage>();
  Menu::NotEnoughPopup& popup = *Menu::NotEnoughPopup::Instance();
  (gems ? popup.DisplayForGems() : popup.DisplayForCoins())
      .First()
      .Subscribe(UntilDestroyed(), [this](Menu::NotEnoughPopup::Result answer) {
        if (answer == Menu::NotEnoughPopup::Result::Buy) infoPopup->Hide();
      });
}

void CharactersController::CountDown(bool gems, int price) {
  // The earlier count must end first: it sets its final balance, from which this one starts.
  countDown.Dispose();
  const int from = Balance(gems).Value();
  countDown = Subscription::Within(UntilDestroyed());
  countDown.OnEnd([gems, rest = from - price] {  // also when it is cut short
    // The count can also end during teardown, when the state holder may already be gone.
    if (StateHolderInstance::Instance()) Balance(gems).Set(rest);
  });
  Tween::Progress(countDown, kCountDownSeconds, [=](float paid) {
    // Half of a price of 25 truncates to 12, so the steps are whole numbers; the final amount
    // comes from OnEnd, which subtracts the full price.
    Balance(gems).Set(from - static_cast<int>(static_cast<float>(price) * paid));
  }).OnComplete([this] { countDown.Dispose(); });
}

}  // namespace Pelmar::Characters
