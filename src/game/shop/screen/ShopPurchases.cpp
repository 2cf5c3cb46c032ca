// The purchases and rewards of ShopController. The backend decides every outcome; the animations only lead up to it.
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/ui/text/RichText.h"
#include "game/framework/BackendRequests.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/UILocker.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shop/chest/ChestPopupController.h"
#include "game/shop/currency/CurrencyAnimation.h"
#include "game/shop/currency/CurrencyExpenseAnimation.h"
#include "game/shop/popups/PurchaseConfirmationPopup.h"
#include "game/shop/screen/ShopController.h"
#include "game/state/IStateHolder.h"
#include "game/store/AdmobManager.h"
#include "game/store/IAPManager.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Shop {
namespace {

using ChestPopup::ChestPopupController;

// Holds back the reply in PurchaseSpecial, while input is already locked.
constexpr double kReplyDelay = 0.1;
/// The share of a fly-in after which the next purchase may begin.
constexpr double kLockedShare = 0.8;
/// Seconds that the player is made to wait for the store. The purchase itself goes on.
constexpr double kStorePatience = 10;
// Shown when a reply carries neither a reason for failure nor a purchase.
constexpr char kPurchaseFailed[] = "The purchase failed";

// Finds the shop item by the short code in the tile's model. The result can be null, and the
// callers then ignore the tap.
ShopItemPtr ItemOf(const ShopItemView& tile) {
  return ShopDataManager::Instance()->TryGetItem(tile.GetModel().ShortCode);
}

// Clearing `owner` drops the handler of the previous confirmation, so at most one purchase waits
// in the bag. Subscribing comes before Display so that no answer can be missed.
void Confirm(Bag& owner, const PurchaseConfirmationPopup::Args& args, Action next) {
  owner.Clear();
  args.OnPurchaseCommand.Subscribe(owner, std::move(next));
  PurchaseConfirmationPopup::Instance()->Display(args);
}

/// For Finally: also when the menu goes away in mid-flight, the balance ends where it should.
Action Settle(Action setBalance) {
  return [setBalance = std::move(setBalance), hub = StateHolderInstance::Instance()] {
    // Tested when the action runs, not when it is made, because the setters reach into the
    // player's state.
    if (hub) setBalance();
  };
}

// 1 gives "1 day of unlimited" and 7 gives "7 days of unlimited", each followed by the sprite.
std::string FormatUnlimitedLives(int days) {
  return fmt::format(R"({} {} of unlimited <sprite="currency" name="lives">)", days, days == 1 ? "day" : "days");
}

// The reasons are told apart by their text, so the comparison depends on ErrorText giving exactly
// the same wording.
void LogStoreFailure(const Logger& logger, const Error& error) {
  const std::string reason = ErrorText(error);
  // These two are ordinary ways for a purchase to end.
  const bool ordinary =
      reason == ToString(Services::PurchaseFailureReason::UserCancelled) || reason == IAPManager::kDeferred;
  ordinary ? logger.LogWarning(reason) : logger.LogException(error);
}

}  // namespace

// Goes straight to the store, with no confirmation popup of its own. Input is locked until the
// store answers or the patience runs out, whichever is first.
void ShopController::GemsClicked(ShopItemView& tile) {
  IAPManager& store = IAPManager::Instance();
  const Services::Product* product = store.GetProductWithID(tile.GetModel().ShortCode);
  if (!product || product->type != Services::ProductType::Consumable) return;
  const Subscription lock = LockInput();
  // The timer belongs to the lock it releases, so an earlier answer from the store also cancels
  // the timer.
  Rx::Timer(kStorePatience, Clock::Real).Subscribe(lock, [lock] { lock.Dispose(); });
  // Owned by the controller and not by the lock: after the timeout has released the lock, a late
  // answer must still arrive and bring in the gems.
  store.InitiatePurchase(*product).Subscribe(
      UntilDestroyed(),
      [this, lock](const Services::Product& bought) {
        lock.Dispose();
        logger.Log("gems purchase success");
        AnimateGemsIncome(bought.id);
      },
      [this, lock](const Error& error) {
        lock.Dispose();
        LogStoreFailure(logger, error);
      });
}

// The path is confirmation, request, gems flying out, coins flying in. PurchaseSpecial locks input
// and AnimateCoinsIncome arranges the unlock.
void ShopController::CoinsClicked(ShopItemView& tile) {
  const ShopItemPtr item = ItemOf(tile);
  if (!item) return;
  // The position is copied now, because the tile is pooled and may stand for another item by the
  // time the reply comes.
  const auto onBought = [this, item, destination = tile.GemsDestinationPosition()](const Bought& bought) {
    AnimateGemsExpense(bought.newBalances.currency2, destination,
                       [this, item, bought] { AnimateCoinsIncome(item->Currency1Cost, bought.newBalances.currency1); });
  };
  Confirm(confirmation,
          {.Message =
               fmt::format("Purchase <b>{0}</b> for {1}?", FormatCoinsCost(*item, true), FormatGemsCost(*item, true)),
           .Icon = tile.GetModel().Image,
           .ItemName = tile.GetModel().Header},
          [this, item, onBought] { PurchaseSpecial("COINS", item->ShortCode, onBought); });
}

// Full lives end the tap before the kind of offer is looked at, so this also holds for unlimited
// lives and the video. Otherwise a price of zero or less leads to the video, and a higher one to a
// purchase with gems.
void ShopController::LivesClicked(ShopItemView& tile) {
  if (Player().Lives.Value() == Hub().MaxLives()) {
    PopupText::ShowNotice(Constants::AlreadyAtMaxLives);
    return;
  }
  const ShopItemPtr item = ItemOf(tile);
  if (!item) return;
  if (item->Currency2Cost <= 0) {
    return Confirm(confirmation,
                   {.Message = fmt::format("Watch a short video and\nreceive +{0}?", FormatLives(*item)),
                    .Icon = Hub().Portrait("LIVES"),
                    .ButtonText = "Watch",
                    .Lives = 1},
                   [this] { AfterVideo([this] { RequestVideoLives(); }); });
  }

  // The unlock is arranged here and not in AnimateLivesIncome, because the video path calls that
  // method too and holds no lock.
  const auto onBought = [this, destination = tile.GemsDestinationPosition()](const Bought& bought) {
    AnimateGemsExpense(bought.newBalances.currency2, destination, [this, bought] {
      AnimateLivesIncome(bought.lives);
      UnlockNearEndOf(*livesAnimation);
    });
  };
  const auto [type, amount] = item->LivesData;
  const bool unlimited = type == ServerShopLivesDataType::infinite;
  // For unlimited lives `amount` counts days, so it goes into the message and the popup gets no
  // number of lives. With infinite and 7 the text speaks of 7 days; with another type and 5 the
  // popup gets 5 lives.
  Confirm(
      confirmation,
      {.Message = fmt::format("Purchase {0} for +{1}?", unlimited ? FormatUnlimitedLives(amount) : FormatLives(*item),
                              FormatGemsCost(*item, true)),
       .Icon = Hub().Portrait("LIVES"),
       .Lives = unlimited ? std::nullopt : std::optional(amount)},
      [this, item, onBought] { PurchaseSpecial("LIVES", item->ShortCode, onBought); });
}

// Like a purchase of coins, but the last step opens a chest, and the final balances wait until
// that chest is closed.
void ShopController::PresentClicked(ShopItemView& tile) {
  const ShopItemPtr item = ItemOf(tile);
  if (!item) return;
  // With 50 gems and a price of 20 the counter runs down to 30, even if the reply says 80 because
  // the present held 50. RevealPresent sets the 80 later. The lower bound keeps the counter from
  // going below zero.
  const auto onBought = [this, item, destination = tile.GemsDestinationPosition()](const Bought& bought) {
    // Not the reply's balance, which would give away the gems inside.
    AnimateGemsExpense(std::max(Player().Gems.Value() - item->Currency2Cost, 0), destination,
                       [this, item, bought] { RevealPresent(item->ShortCode, bought); });
  };
  // Stays empty when no link is configured. The link is captured by value because it ends with the
  // `if`.
  Action openInfo;
  if (const std::string link = Constants::PRESENTS_INFO_LINK.Get(); !link.empty()) {
    openInfo = [link] { World::Get<Application>().OpenUrl(link); };
  }
  Confirm(confirmation,
          {.Message = fmt::format("Purchase <b>{0}</b> for {1}?", tile.GetModel().Header, FormatGemsCost(*item, true)),
           .Icon = tile.GetModel().Image,
           .InfoAction = openInfo},
          [this, item, onBought] { PurchaseSpecial("PRESENTS", item->ShortCode, onBought); });
}

// Shares the confirmation bag with the purchases, so opening this popup also drops a purchase that
// was still waiting for its answer.
void ShopController::FreeGiftClicked() {
  Confirm(confirmation,
          {.Message = "Watch a short video and\nreceive free gift?",
           .Icon = Hub().Portrait("PRESENT_FREE"),
           .ButtonText = "Watch"},
          [this] { AfterVideo([this] { RequestFreeGift(); }); });
}

// Keeps at most one lock in inputLock. Clearing the bag first also cancels a timer left there by
// UnlockNearEndOf, which would otherwise release the new lock too early. A caller can end the lock
// through the returned subscription, other methods by clearing the bag.
Subscription ShopController::LockInput() {
  inputLock.Clear();
  return UILocker::Hold(inputLock);
}

// After a success the lock is left to `next`, which must see to its release: coins and lives do so
// by a timer near the end of their animation, presents in RevealPresent.
void ShopController::PurchaseSpecial(const char* group, const std::string& shortCode,
                                     std::function<void(const Bought&)> next) {
  LockInput();
  AsRecord<ServerPurchaseSpecialResponse>(SetBuildVersionAndDevice(LogEventRequest("V2_PURCHASE_SPECIAL"))
                                              .SetEventAttribute("ITEM_GROUP_ATTR", group)
                                              .SetEventAttribute("ITEM_SHORTCODE_ATTR", shortCode))
      .Delay(kReplyDelay)
      .Subscribe(
          UntilDestroyed(),
          [this, next = std::move(next)](const ServerPurchaseSpecialResponse& reply) {
            CheckSpecialResponseForFail(reply, next);
          },
          [this](const Error& error) { OnSpecialPurchaseFail(ReasonOf(error)); });
}

void ShopController::CheckSpecialResponseForFail(const ServerPurchaseSpecialResponse& reply,
                                                 const std::function<void(const Bought&)>& next) {
  // A reason for failure wins even if the reply also holds a purchase.
  if (!reply.fail.empty()) return OnSpecialPurchaseFail(reply.fail);
  reply.success ? next(*reply.success) : OnSpecialPurchaseFail(kPurchaseFailed);
}

// Releases the lock taken by PurchaseSpecial, for refusals and failed requests alike. The reason
// is plain text from outside, so it is escaped before it is shown as markup.
void ShopController::OnSpecialPurchaseFail(const std::string& reason) {
  inputLock.Clear();
  AudioManager::Instance()->PlayFX("Error");
  PopupText::ShowNotice(RichText::Escape(reason));
}

// Counts the shown balance down to `newGemsValue`, then runs `next`. From 50 to 30 the animation
// gets 20; when it reports 15 left, the counter shows 45.
void ShopController::AnimateGemsExpense(int newGemsValue, Vec3 destination, Action next) {
  const Action settle = Settle([newGemsValue] { Player().Gems.Set(newGemsValue); });
  gemsExpenseAnimation->StartAnimation(Player().Gems.Value() - newGemsValue, destination)
      .Finally(settle)
      .Subscribe(
          UntilDestroyed(), [newGemsValue](int left) { Player().Gems.Set(newGemsValue + left); }, {},
          [settle, next = std::move(next)] {
            // Finally acts after completion, so without this call `next` would start before the
            // balance has settled. Settling a second time sets the same value, but it would
            // overwrite a change of gems that `next` made at once.
            settle();
            next();
          });
}

// Counts up from the shown balance and ends on the one from the reply. With 100 coins and a pack
// of 500, a count of 200 shows 300; the end value is `newCoinsValue`, whatever was counted.
void ShopController::AnimateCoinsIncome(int amount, int newCoinsValue) {
  AudioManager::Instance()->PlayFX(Constants::ShopCoinsClip);
  const Stream<int> count = coinAnimation->StartAnimation(amount);
  count.Finally(Settle([newCoinsValue] { Player().Coins.Set(newCoinsValue); }))
      .Subscribe(UntilDestroyed(),
                 [initial = Player().Coins.Value()](int counted) { Player().Coins.Set(initial + counted); });
  UnlockNearEndOf(*coinAnimation);
}

// `grant.amount` is the new total and not the gain: with 3 lives and a grant of 5 the animation
// counts 2. The whole grant is applied at the end, since it holds more than the counter shows.
void ShopController::AnimateLivesIncome(const ServerGrantLives& grant) {
  // Comes before the balance is read, so that the starting value is taken after an earlier count
  // has been stopped.
  livesAnimation->Clear();
  const int initial = Player().Lives.Value();
  livesAnimation->StartAnimation(grant.amount - initial)
      .Finally(Settle([grant] { Hub().SetLivesAmount(grant); }))
      .Subscribe(UntilDestroyed(), [initial](int counted) { Player().Lives.Set(initial + counted); });
}

// The store's answer brings no balance, so the total is worked out here: 40 gems and a pack of 100
// end at 140. Without shop data for the product there is no amount to count, and the method
// returns before it takes a lock.
void ShopController::AnimateGemsIncome(const std::string& productID) {
  logger.Log("GetGemsPackAmount " + productID);
  const ShopItemPtr pack = ShopDataManager::Instance()->TryGetItem(productID);
  if (!pack) return logger.LogError("No shop data provided");
  AudioManager::Instance()->PlayFX(Constants::ShopGemsClip);
  const Stream<int> count = gemsAnimation->StartAnimation(pack->Currency2Cost);
  const int initial = Player().Gems.Value();
  count.Finally(Settle([total = initial + pack->Currency2Cost] { Player().Gems.Set(total); }))
      .Subscribe(
          UntilDestroyed(), [initial](int counted) { Player().Gems.Set(initial + counted); }, {},
          [lock = LockInput()] { lock.Dispose(); });
}

// Input is freed first, because the player has to deal with the chest. Both balances change only
// when it is hidden, or when this subscription ends early, so the counters don't reveal the
// contents.
void ShopController::RevealPresent(const std::string& shortCode, const Bought& bought) {
  inputLock.Clear();
  ChestPopupController& chest = *ChestPopupController::Instance();
  chest.Display(bought.rewardItems, false);
  chest.view->Wrap(shortCode);
  chest.Hidden()
      .First()
      .Finally(Settle([balances = bought.newBalances] {
        Player().Coins.Set(balances.currency1);
        Player().Gems.Set(balances.currency2);
      }))
      .Subscribe(UntilDestroyed(), [] {});
}

// For an animation of 2 seconds input returns after 1.6. The timer lies in inputLock itself, so
// whatever clears the lock earlier cancels the timer as well.
void ShopController::UnlockNearEndOf(const CurrencyAnimation& animation) {
  Rx::Timer(kLockedShare * animation.TotalDuration()).Subscribe(inputLock, [this] { inputLock.Clear(); });
}

// Runs `next` only for a video that ended in a reward; other results are dropped without a notice.
void ShopController::AfterVideo(Action next) {
  AdmobManager::Instance()
      ->StartAd()
      .Where([](AdmobManager::Result result) { return result == AdmobManager::Result::Rewarded; })
      .Subscribe(UntilDestroyed(), std::move(next));
}

// Asks for one life, the number that the confirmation promised. Input isn't locked on this path.
void ShopController::RequestVideoLives() {
  AsRecord<ServerRewardLivesResponse>(LogEventRequest("V2_REWARD_LIVES").SetIntegrity().SetEventAttribute("AMOUNT", 1))
      .Subscribe(
          UntilDestroyed(),
          [this](const ServerRewardLivesResponse& reply) {
            // Needs both a grant and an empty error text; a reply with a grant and an error is
            // logged and changes nothing.
            if (reply.success && reply.error.error.empty()) return AnimateLivesIncome(*reply.success);
            logger.LogError(reply.error.error.empty() ? "No lives were granted" : reply.error.error);
          },
          [this](const Error& error) { logger.LogException(error); });
}

// The new waiting time also drives the free gift's tile through NextGiftIn: 3600 hides it, and it
// returns when the value reaches zero.
void ShopController::RequestFreeGift() {
  AsRecord<ServerFreeGiftResponse>(SetBuildVersionAndDevice(LogEventRequest("V2_GET_FREE_TIMED_GIFT_EVT")))
      .Subscribe(
          UntilDestroyed(),
          [](const ServerFreeGiftResponse& reply) {
            ChestPopupController::Instance()->Display(reply.rewardItems);
            Player().NextGiftIn.Set(reply.nextGiftIn);
          },
          [this](const Error& error) { TryLogAsBackendResponseError(error, this); });
}

}  // namespace Pelmar::Shop
