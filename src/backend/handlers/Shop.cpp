/*
 * Lists the goods, sells items, upgrades and packs, and turns store receipts into gems.
 * BuyVirtualGoods and UpgradeItem deal in items, which are owned once and then raised level by
 * level with cards and coins. PurchaseSpecial sells packs of coins, lives and presents for gems.
 * Gem packs come from RedeemReceipt, against an order that has not been used. Prices and gains
 * both go through Player::Change, a price as a negative amount.
 */
#include <algorithm>

#include "backend/handlers/Handlers.h"
#include "protocol/TestStore.h"

namespace Pelmar::Backend {
namespace {

constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;
constexpr std::size_t kLongestReceipt = 8192;
constexpr int kCoinsCurrency = 1, kGemsCurrency = 2;

// The order is shared by kGroupNames and by the groups array in PurchaseSpecial, since the index
// of the name found serves for all three.
enum class Group { Coins, Lives, Presents };
constexpr std::string_view kGroupNames[] = {"COINS", "LIVES", "PRESENTS"};

Json DescribeItem(Player& player, const Item& item) {
  const OwnedItem* owned = player.Owned(item.code);
  // currency3Cost carries the player level that unlocks the item, not a price, and quantity the
  // cards held, which is 0 for an item not owned.
  return Json::Object{{"shortCode", item.code},
                      {"name", item.name},
                      {"description", item.description},
                      {"currency1Cost", item.coins},
                      {"currency2Cost", item.gems},
                      {"currency3Cost", item.unlocksAt},
                      {"maxQuantity", 1},
                      {"quantity", owned ? owned->cards : 0},
                      {"isOwned", owned != nullptr},
                      {"purchasable", item.IsForSale()},
                      {"rewardItem", !item.IsForSale()}};
}

Json Section(Json goods) { return Json::Object{{"virtualGoods", std::move(goods)}}; }

Json PackSection(const std::vector<Pack>& packs, void (*addRest)(const Pack&, Json&)) {
  Json goods;
  for (const Pack& pack : packs) {
    Json good = Json::Object{
        {"shortCode", pack.code}, {"name", pack.name}, {"currency2Cost", pack.gems}, {"purchasable", true}};
    if (addRest) addRest(pack, good);
    goods.Push(std::move(good));
  }
  return Section(std::move(goods));
}

/// By its short code or its store's product id.
const Pack& FindPack(const std::vector<Pack>& packs, std::string_view name) {
  for (const Pack& pack : packs) {
    // The check for an empty name matters: a pack without a product id would otherwise match it.
    if (pack.code == name || (!name.empty() && pack.productId == name)) return pack;
  }
  throw BadRequest("Unknown item");
}

Json Bought(const std::string& code) {
  return Json::Object{{"boughtItems", Json::Array{Json::Object{{"shortCode", code}, {"quantity", 1}}}}};
}

void GrantLives(Player& player, const Pack& pack) {
  if (pack.unlimited) {
    std::int64_t& until = player.account.unlimitedLivesUntil;
    // Adds to time still running: with one day left, a pack of 2 days ends 3 days from now. If the
    // old time has run out, the new one starts from now.
    until = std::max(until, player.now) + pack.amount * kSecondsPerDay;
  } else if (player.HasFullLives()) {
    throw Refusal("Already at max lives");
  }
  // An unlimited pack also adds a full set of lives, and is not refused when the lives are full.
  player.AddLives(pack.unlimited ? player.rules.lives.max : pack.amount);
}

}  // namespace

Json ListShop(Call& call) {
  const Rules& rules = call.rules;
  Json shop;
  for (std::size_t slot = 0; slot < kSlotNames.size(); ++slot) {
    Json goods;
    for (const Item& item : rules.items) {
      if (item.slot == static_cast<Slot>(slot)) goods.Push(DescribeItem(call.player, item));
    }
    shop.Set(kSlotNames[slot], Section(std::move(goods)));
  }
  shop.Set("Presents", PackSection(rules.presents, nullptr));
  // Here currency2Cost is the number of gems the pack gives, in place of a price in gems. One
  // product id serves both stores.
  shop.Set("Gems", PackSection(rules.gemPacks, [](const Pack& pack, Json& good) {
             good.Set("currency2Cost", pack.amount);
             good.Set("googlePlayProductId", pack.productId);
             good.Set("iosAppStoreProductId", pack.productId);
           }));
  shop.Set("Coins",
           PackSection(rules.coinPacks, [](const Pack& pack, Json& good) { good.Set("currency1Cost", pack.amount); }));
  shop.Set("Lives", PackSection(rules.livesPacks, [](const Pack& pack, Json& good) {
             good.Set("livesData", Json::Object{{"type", pack.unlimited ? 1 : 0}, {"amount", pack.amount}});
           }));
  return shop;
}

Json BuyVirtualGoods(Call& call) {
  Player& player = call.player;
  const Item& item = call.ItemAt("shortCode");
  const bool inCoins = call.in.Int("currencyType", kCoinsCurrency, kGemsCurrency) == kCoinsCurrency;
  // An item can be owned once, so a second purchase is refused just like a quantity above 1.
  if (call.in.Int("quantity", 1) > 1 || player.Owned(item.code)) throw Refusal("Max quantity", "quantity");
  const int price = inCoins ? item.coins : item.gems;
  // A price of 0 means not sold in this currency, not free.
  if (price == 0) throw Refusal("Not for sale");
  if (player.PlayerLevel() < item.unlocksAt) throw Refusal("Not unlocked yet");
  player.Change(inCoins ? Balance::Coins : Balance::Gems, -price);
  player.Grant(item.code, 1);
  return Bought(item.code);
}

Json UpgradeItem(Call& call) {
  Player& player = call.player;
  const Item& item = call.ItemAt("ITEM_SHORTCODE_ATTR");
  OwnedItem* owned = player.Owned(item.code);
  if (!owned) throw Refusal("You don't own that item");
  const std::vector<Upgrade>& upgrades = call.rules.UpgradesOf(item);
  if (owned->level >= std::ssize(upgrades)) throw Refusal("Already at max level");
  // The index is the current level: an item at level 2 takes upgrades[2], the third step. With 5
  // upgrades, level 5 is the top and was refused above.
  const Upgrade& upgrade = upgrades[owned->level];
  if (owned->cards < upgrade.cards) throw Refusal("Not enough cards");
  player.Change(Balance::Coins, -upgrade.coins);
  player.Change(Balance::Exp, upgrade.exp);
  ++owned->level;
  return Json::Object{{"success", Json::Object{{"playerLevel", player.PlayerLevel()},
                                               {"shortcode", item.code},
                                               {"level", owned->level},
                                               {"gainedXP", upgrade.exp},
                                               {"upgradeCost", upgrade.coins}}}};
}

Json PurchaseSpecial(Call& call) {
  Player& player = call.player;
  const int group = call.in.Choice("ITEM_GROUP_ATTR", kGroupNames);
  const std::vector<Pack>* const groups[] = {&call.rules.coinPacks, &call.rules.livesPacks, &call.rules.presents};
  const Pack& pack = FindPack(*groups[group], call.in.Text("ITEM_SHORTCODE_ATTR"));
  if (pack.gems == 0) throw Refusal("Not for sale");
  player.Change(Balance::Gems, -pack.gems);

  Json success;
  switch (static_cast<Group>(group)) {
    case Group::Coins: player.Change(Balance::Coins, pack.amount); break;
    case Group::Lives: GrantLives(player, pack); break;
    case Group::Presents: success.Set("rewardItems", OpenChest(player, pack.chest)); break;
  }
  success.Set("lives", DescribeGrantedLives(player));
  // Read after the pack is handed over, so the reply includes what it added.
  success.Set("newBalances", Json::Object{{"currency1", player.account.coins}, {"currency2", player.account.gems}});
  return Json::Object{{"success", success}};
}

Json RedeemReceipt(Call& call) {
  const Protocol::TestReceipt receipt{call.in.Text("signedData", kLongestReceipt),
                                      call.in.Text("signature", kLongestReceipt)};
  const auto order = call.settings.sandbox ? Protocol::ReadTestReceipt(receipt) : std::nullopt;
  if (!order) throw Refusal("The receipt could not be verified");
  // An unknown product is rejected before the order is stored, so it does not use up the receipt.
  const Pack& pack = FindPack(call.rules.gemPacks, order->productId);
  // The order is stored before the gems are paid, and a false result stops here, which keeps one
  // receipt from paying twice.
  if (!call.store.AddOrder(order->orderId, call.player.account.id, pack.code)) {
    throw Refusal("The receipt has been used");
  }
  call.player.Change(Balance::Gems, pack.amount);
  return Bought(pack.code);
}

// Ends in an exception either way: an unknown pack is a BadRequest, a known one a Refusal.
Json RestorePurchase(Call& call) {
  // The store sells only gem packs, and those are used up. The event carries no receipt, so it can grant nothing.
  FindPack(call.rules.gemPacks, call.in.Text("ITEMSHORTCODE"));
  throw Refusal("A gem pack cannot be restored");
}

}  // namespace Pelmar::Backend
