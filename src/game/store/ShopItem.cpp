/*
 * Turns the backend's goods into shop items, and writes their prices as text with a currency
 * sprite in front. The cost formatters share Price, which asks GetCurrencySprite for the sprite's
 * name.
 */
#include "game/store/ShopItem.h"

#include "game/framework/utils/Formatters.h"

namespace Pelmar::Core {

ShopItemPtr ServerVirtualGoodExtensions::ToShopItem(const ServerVirtualGood& good, ShopItemCategory category) {
  // The values go by position, so their order must match the fields of ShopItem. Two swapped
  // neighbours of one type, such as the coin and gem costs, would still compile.
  return ShopItemPtr(new ShopItem{good.currency1Cost, good.currency2Cost, good.currency3Cost, good.description,
                                  good.disabled, good.googlePlayProductId, good.iosAppStoreProductId, good.maxQuantity,
                                  good.name, good.shortCode, ReactiveProperty<int>(good.quantity), good.isOwned,
                                  good.purchasable, good.rewardItem, good.onSale, good.comingSoon, good.livesData,
                                  category});
}

}  // namespace Pelmar::Core

namespace Pelmar::Utils::inline ShopItemExtensions {
namespace {

// For "coins", a blue border and 50, the sprite's name is coins_blueborder and the number 50
// follows it.
std::string Price(const std::string& currency, bool blueBorder, int amount) {
  return fmt::format(R"(<sprite="currency" name="{0}"> {1})", GetCurrencySprite(currency, blueBorder), amount);
}

}  // namespace

std::string FormatLives(const ShopItem& item) { return IntExtensions::FormatLives(item.LivesData.amount); }

std::string GetCurrencySprite(const std::string& name, bool blueBorder) {
  return blueBorder ? name + "_blueborder" : name;
}

std::string FormatCoinsCost(const ShopItem& item, bool blueBorder) {
  return Price("coins", blueBorder, item.Currency1Cost);
}

std::string FormatGemsCost(const ShopItem& item, bool blueBorder) {
  return Price("gems", blueBorder, item.Currency2Cost);
}

std::string FormatCost(const ShopItem& item, bool blueBorder) {
  if (item.Currency1Cost > 0) return FormatCoinsCost(item, blueBorder);
  // A negative gem cost reads as 0 here, while FormatGemsCost prints it as it is.
  return Price("gems", blueBorder, std::max(item.Currency2Cost, 0));
}

}  // namespace Pelmar::Utils::inline ShopItemExtensions
