/*
 * Turns the loaded shop data into the sections that the view draws and routes taps to the purchase
 * handlers. The first display requests the data; the response converts items to tile models, hands
 * them to the view, then subscribes to the tiles that the view has made. That order matters,
 * because the view's click streams cover just the tiles present when they are asked for.
 * Subscriptions to tiles live in shopDataDisposables, those of the free gift and the info icons
 * last until the controller is disabled.
 */
#include "game/shop/screen/ShopController.h"

#include "engine/ui/text/RichText.h"
#include "game/framework/utils/Extensions.h"
#include "game/shell/UILocker.h"
#include "game/shop/currency/CurrencyAnimation.h"
#include "game/shop/screen/ShopInfoIcon.h"
#include "game/shop/screen/ShopInfoPopup.h"
#include "game/state/IStateHolder.h"
#include "game/store/IAPManager.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Shop {
namespace {

using SectionType = ShopView::SectionType;
using Tile = std::optional<ShopItemView::Model>;

// Gives markup, so the result must not be escaped again: 50 becomes "50" followed by the gem
// sprite.
std::string GemPrice(int gems) {
  return std::to_string(gems) + R"(<size=70><sprite="currency" name="gems_blueborder">)";
}

// The named periods drop their number: 7 gives "WEEK", while 3 gives "3 DAYS".
std::string Period(int days) {
  switch (days) {
    case 30: return "MONTH";
    case 7: return "WEEK";
    case 1: return "DAY";
    default: return std::to_string(days) + " DAYS";
  }
}

// Expects `price` as finished markup. Only the first space of the name becomes a line break: "Big
// Gem Box" is split after "Big".
Tile PicturedTile(const ShopItem& item, std::string amount, std::string price) {
  return ShopItemView::Model{item.ShortCode, RichText::Escape(ReplaceFirst(item.Name, ' ', '\n')),
                             Hub().Portrait(item.ShortCode), std::move(amount), std::move(price)};
}

// Here Currency2Cost is the number of gems received; the price comes from the store. An item whose
// product the store doesn't know gets no tile.
Tile GemsTile(const ShopItem& item) {
  const Services::Product* product = IAPManager::Instance().GetProductWithID(item.ShortCode);
  if (!product) return std::nullopt;
  return PicturedTile(item, std::to_string(item.Currency2Cost), RichText::Escape(product->localizedPriceString));
}

// Currency1Cost is the coins received, Currency2Cost the price in gems.
Tile CoinsTile(const ShopItem& item) {
  return PicturedTile(item, std::to_string(item.Currency1Cost), GemPrice(item.Currency2Cost));
}

Tile PresentTile(const ShopItem& item) { return PicturedTile(item, {}, GemPrice(item.Currency2Cost)); }

// Infinite with 7 shows "∞" and "WEEK"; any other type with 5 shows "+" and "5". A price of zero
// or less marks the video offer, by the same test as in LivesClicked.
Tile LivesTile(const ShopItem& item) {
  const auto [type, amount] = item.LivesData;
  const bool unlimited = type == ServerShopLivesDataType::infinite;
  return ShopItemView::Model{item.ShortCode, unlimited ? "∞" : "+", nullptr,
                             unlimited ? Period(amount) : std::to_string(amount),
                             item.Currency2Cost <= 0 ? "Watch Ad" : GemPrice(item.Currency2Cost)};
}

ShopView::SectionModel SectionOf(SectionType type, ShopItemCategory category, Tile (*toTile)(const ShopItem&)) {
  ShopView::SectionModel section{type};
  for (const ShopItemPtr& item : ShopDataManager::Instance()->GetCategory(category)) {
    if (Tile tile = toTile(*item)) section.Items.push_back(std::move(*tile));
  }
  // A section left without tiles loses its header too.
  section.Display = !section.Items.empty();
  return section;
}

}  // namespace

void ShopController::OnEnable() {
  view->FreeGiftClicked().Subscribe(UntilDisabled(), [this] { FreeGiftClicked(); });
  Broker::Receive<ShopInfoIcon::ClickedMessage>().Subscribe(
      UntilDisabled(), [this](const ShopInfoIcon::ClickedMessage& clicked) {
        infoPopup->Display(clicked.Icon->message, RectTransform::Of(clicked.Icon->Object()));
      });
}

void ShopController::InternalDisplay(bool wasAlreadyVisible) {
  view->ScrollToTop(wasAlreadyVisible ? 1 : 0);
  UILocker::SetLock(false);
  // The exchange sets the flag and yields its old value, so later displays stop here and keep the
  // existing tiles.
  if (std::exchange(initialized, true)) return;
  ShopDataManager::Instance()->LoadShopData().Subscribe(
      UntilDestroyed(), [this] { ShopDataResponse(); }, [this](const Error& error) { logger.LogException(error); });
}

void ShopController::InternalHide() {
  infoPopup->Hide();
  coinAnimation->Clear();
  gemsAnimation->Clear();
}

void ShopController::ShopDataResponse() {
  // Drops the subscriptions to the previous tiles before the model replaces them.
  shopDataDisposables.Clear();
  view->SetModel({Player().NextGiftIn.Select([](int seconds) { return seconds <= 0; }),
                  {{SectionType::DailyDeals, {}, true},
                   SectionOf(SectionType::Presents, ShopItemCategory::Presents, PresentTile),
                   SectionOf(SectionType::Gems, ShopItemCategory::Gems, GemsTile),
                   SectionOf(SectionType::Coins, ShopItemCategory::Coins, CoinsTile),
                   SectionOf(SectionType::Lives, ShopItemCategory::Lives, LivesTile)}});

  const auto onTap = [this](SectionType type, void (ShopController::*handler)(ShopItemView&)) {
    view->SectionClickedAsObservable(type).Subscribe(
        shopDataDisposables, [this, handler](const Ref<ShopItemView>& tile) { (this->*handler)(*tile); });
  };
  onTap(SectionType::Gems, &ShopController::GemsClicked);
  onTap(SectionType::Coins, &ShopController::CoinsClicked);
  onTap(SectionType::Presents, &ShopController::PresentClicked);
  onTap(SectionType::Lives, &ShopController::LivesClicked);
}

}  // namespace Pelmar::Shop
