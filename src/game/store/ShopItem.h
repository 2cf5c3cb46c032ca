#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "game/state/records/ServerItems.h"

namespace Pelmar::Core {

/// Something that the backend sells or grants. There is one for each short code, which every screen shares.
struct ShopItem {
  /// The price in coins; for a coin pack, the coins it gives.
  int Currency1Cost = 0;
  /// The price in gems; for a gem pack, the gems it gives.
  int Currency2Cost = 0;
  /// The player level that unlocks it.
  int Currency3Cost = 0;
  std::string Description;
  bool Disabled = false;
  std::string GooglePlayProductId;
  std::string IOSAppStoreProductId;
  int MaxQuantity = 0;
  std::string Name;
  std::string ShortCode;
  /// Cards held.
  ReactiveProperty<int> Quantity;
  bool IsOwned = false;
  bool Purchasable = false;
  bool RewardItem = false;
  bool OnSale = false;
  bool ComingSoon = false;
  ServerShopLivesData LivesData;
  ShopItemCategory Category = ShopItemCategory::Characters;
};

using ShopItemPtr = std::shared_ptr<ShopItem>;

inline namespace ServerVirtualGoodExtensions {
ShopItemPtr ToShopItem(const ServerVirtualGood& good, ShopItemCategory category);
}  // namespace ServerVirtualGoodExtensions

}  // namespace Pelmar::Core

namespace Pelmar::Utils::inline ShopItemExtensions {

std::string FormatLives(const ShopItem& item);
std::string GetCurrencySprite(const std::string& name, bool blueBorder);
std::string FormatCoinsCost(const ShopItem& item, bool blueBorder = false);
std::string FormatGemsCost(const ShopItem& item, bool blueBorder = false);
/// In coins if it costs any, else in gems.
std::string FormatCost(const ShopItem& item, bool blueBorder = false);

}  // namespace Pelmar::Utils::inline ShopItemExtensions
