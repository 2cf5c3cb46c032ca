/*
 * Buys, upgrades, opens presents and gifts, redeems receipts and spins the wheel, comparing each
 * reply with the balances and cards read afterwards. Most tests arrange a balance one short of the
 * price, expect a refusal, then arrange the exact price and expect success. In replies and
 * purchases currency 1 is coins and currency 2 is gems. Arrange changes only the values it is
 * given, so experience and cards from an earlier call still hold later in a test.
 */
#include <limits>

#include "backend/BackendTest.h"

namespace Pelmar::Testing {
namespace {

using namespace Backend;
using Services::BuyVirtualGoodsRequest;

using ShopTest = BackendTest;

TEST_F(ShopTest, EveryListedItemCanBeShownAsATile) {
  const Json shop = Event("V2_LIST_SHOP_EVT"), data = Details()["scriptData"];
  std::map<std::string, Json> stats;
  for (const Json& entry : data["ITEM_LEVEL_STATS"].Items()) stats[Text(entry["shortcode"])] = entry;
  for (const char* section : {"Character", "Gloves", "Headwear", "Back", "Gear", "Eyewear"}) {
    EXPECT_GE(shop[section]["virtualGoods"].Items().size(), 3u) << section;
    for (const Json& good : shop[section]["virtualGoods"].Items()) {
      // Throws if the shop lists an item that has no stats, which ends the test as a failure.
      const Json& table = stats.at(Text(good["shortCode"]));
      const Json& rarity = data["LEVEL_RARITY_DATA"].At(Int(table["rarity"]));
      EXPECT_GE(Int(good["currency3Cost"]), 1);
      // An item is either for sale or a reward, never both and never neither.
      EXPECT_NE(good["purchasable"], good["rewardItem"]);
      EXPECT_EQ(table["stages"].Items().size(), 3u);
      // Rows are looked up by level number and levels start at 1, so the rarity table has an extra
      // row 0: ten levels make eleven rows.
      EXPECT_EQ(rarity["levels"].Items().size(), table["levels"].Items().size() + 1);
      // The starting level needs a total of one card, so a single card is enough to own the item.
      EXPECT_EQ(Int(rarity["levels"].At(Int(rarity["startAtLevel"]))["requiredTotal"]), 1);
    }
  }
  for (const char* section : {"Gems", "Coins", "Presents", "Lives"}) {
    EXPECT_EQ(shop[section]["virtualGoods"].Items().size(), 3u) << section;
  }
}

TEST_F(ShopTest, AnItemIsBoughtOnceAtItsPriceWhenUnlocked) {
  const Item &fox = *rules.FindItem("CHARACTER_FOX"), &bunny = *rules.FindItem("CHARACTER_BUNNY");
  const BuyVirtualGoodsRequest buyFox{1, fox.code}, buyBunny{2, bunny.code};
  Arrange({.coins = fox.coins});
  // The coins are sufficient, so the missing player level must be the reason.
  EXPECT_EQ(ErrorText(Send(buyFox)), "Not unlocked yet");

  Arrange({.coins = fox.coins - 1, .gems = bunny.gems - 1, .exp = 1'000'000});
  // A purchase that is too dear names the short currency as a key of the error instead of giving a
  // text.
  EXPECT_TRUE(Send(buyFox)["error"].Has("currency1"));
  EXPECT_TRUE(Send(buyBunny)["error"].Has("currency2"));
  EXPECT_EQ(ErrorText(Send(BuyVirtualGoodsRequest{2, fox.code})), "Not for sale");
  EXPECT_EQ(ErrorText(Send(BuyVirtualGoodsRequest{1, "CHARACTER_FROG"})), "Not for sale");

  Arrange({.coins = fox.coins, .gems = bunny.gems + 1});
  EXPECT_EQ(Text(Send(buyFox)["boughtItems"].At(0)["shortCode"]), fox.code);
  Send(buyBunny);
  EXPECT_TRUE(Send(buyFox)["error"].Has("quantity"));
  // Fox took the exact price and bunny left the one spare gem. The refused second fox took nothing
  // and added no card.
  EXPECT_EQ(std::tuple(Coins(), Gems(), Cards(fox.code), Cards(bunny.code)), std::tuple(0, 1, 1, 1));
}

TEST_F(ShopTest, UpgradesCostWhatTheGamesTableSays) {
  const std::string code = "CHARACTER_DUVIR";
  const Json table = Details()["scriptData"]["LEVEL_RARITY_DATA"].At(rules.FindItem(code)->rarity)["levels"];
  int exp = 0;
  // Starts at 2 because row 2 holds the price of going from level 1 to level 2.
  for (std::size_t level = 2; level < table.Items().size(); ++level) {
    const int cards = Int(table.At(level)["requiredTotal"]), cost = Int(table.At(level)["upgradeCost"]);
    Arrange({.coins = cost, .cards = {{code, cards - 1}}});
    EXPECT_EQ(ErrorText(Send(Upgrade(code))), "Not enough cards");
    Arrange({.coins = cost - 1, .cards = {{code, cards}}});
    EXPECT_EQ(ErrorText(Send(Upgrade(code))), "Not enough coins");
    // Only the coins change here; the cards arranged just above still count.
    Arrange({.coins = cost});
    EXPECT_EQ(Event(Upgrade(code))["success"]["level"], Json(level));
    // Coins are spent but cards are not: requiredTotal is a running total. If row 2 asks for 4 and
    // row 3 for 10, six more cards are enough for the second upgrade.
    EXPECT_EQ(std::pair(Coins(), Cards(code)), std::pair(0, cards));
    exp += Int(table.At(level)["gainedXP"]);
  }
  EXPECT_EQ(Int(Details()["scriptData"]["playerLevel"]["xp"]), exp);
  EXPECT_EQ(ErrorText(Send(Upgrade(code))), "Already at max level");
  EXPECT_EQ(ErrorText(Send(Upgrade("CHARACTER_FOX"))), "You don't own that item");
}

TEST_F(ShopTest, APurchaseThatFailsHalfWayTakesNothing) {
  const Pack& pack = rules.coinPacks[0];
  // Leaves room for one coin less than the pack holds: with a pack of 100 the balance is 99 below
  // the limit of int.
  Arrange({.coins = std::numeric_limits<int>::max() - pack.amount + 1, .gems = 1000});
  EXPECT_EQ(ErrorText(Send(Special("COINS", pack.code))), "No room for more coins");
  EXPECT_EQ(ErrorText(Send(Special("LIVES", "LIVES_REFILL"))), "Already at max lives");
  EXPECT_EQ(Gems(), 1000);

  const auto receipt = Receipt("GEMS_PACK_1");
  Arrange({.gems = std::numeric_limits<int>::max()});
  EXPECT_EQ(ErrorCode(Send(receipt)), "refused");
  Arrange({.gems = 0});
  // A receipt refused for lack of room must not count as used, or a paid purchase would be lost.
  EXPECT_EQ(ErrorCode(Send(receipt)), "");
}

TEST_F(ShopTest, PresentsGiveWhatTheyShow) {
  const Pack& present = rules.presents.back();
  Arrange({.gems = 100'000});
  for (int turn = 0; turn < 40; ++turn) {  // far enough to run out of useful cards
    const Json before = Details();
    const Json success = Event(Special("PRESENTS", present.code))["success"];
    const Json &won = success["rewardItems"], after = Details();
    EXPECT_EQ(Int(after["currency1"]), Int(before["currency1"]) + Int(won["coinsWon"]));
    EXPECT_EQ(Int(after["currency2"]), Int(before["currency2"]) + Int(won["gemsWon"]) - present.gems);
    EXPECT_EQ(success["newBalances"]["currency2"], after["currency2"]);
    for (const Json& good : won["goods"].Items()) {
      const std::string code = Text(good["shortCode"]);
      // Counted before the present was opened; an item not yet owned is absent and reads as 0. A
      // code listed twice in the goods would fail the sum below, so each must come as one entry
      // with its whole quantity.
      const int held = before["virtualGoods"][code].AsInt().value_or(0);
      EXPECT_EQ(Int(after["virtualGoods"][code]), held + Int(good["quantity"]));
      EXPECT_EQ(good["isNew"], Json(held == 0));
    }
  }
  EXPECT_GT(Cards("GLOVES_MITTENS"), 0);
  EXPECT_EQ(Cards("GEAR_SNOWBOARD_COMET"), 0);
}

TEST_F(ShopTest, UnlimitedLivesStayFullForADay) {
  Arrange({.gems = 1000, .lives = 1, .allLevelsOpen = true});
  EXPECT_EQ(ErrorText(Send(Special("LIVES", "LIVES_VIDEO"))), "Not for sale");
  EXPECT_EQ(Event(Special("LIVES", "LIVES_UNLIMITED"))["success"]["lives"].Dump(), R"({"amount":5,"maxReached":true})");
  // One second before the 86,400 seconds are over a lost run still costs nothing; at the full day
  // the next one costs a life.
  now += 24 * 60 * 60 - 1;
  Event(RunEnd(path[2], 0));
  EXPECT_EQ(Lives(), 5);
  now += 1;
  Event(RunEnd(path[2], 0));
  EXPECT_EQ(Lives(), 4);
}

TEST_F(ShopTest, VideoRewardsAreBoundedByTheBackend) {
  Arrange({.lives = 0, .allLevelsOpen = true});
  for (const int amount : {0, -1, rules.lives.mostPerVideo + 1}) {
    EXPECT_EQ(ErrorCode(Send(VideoLives(amount))), "badRequest");
  }
  for (int video = 0; video < rules.lives.videosPerWindow; ++video) {
    EXPECT_EQ(Int(Event(VideoLives(2))["success"]["amount"]), 2);
    // Empties the lives again, so that the next video also ends at exactly 2.
    Arrange({.lives = 0});
  }
  EXPECT_EQ(ErrorText(Send(VideoLives(1))), "No more videos for now");
  now += rules.lives.videoWindow;
  Arrange({.lives = 4});
  // The amount is the number of lives held afterwards, not the number added: 0 + 2 gives 2 above,
  // and 4 + 2 stops at the maximum of 5.
  EXPECT_EQ(Int(Event(VideoLives(2))["success"]["amount"]), 5);

  const auto gift = [this] { return Event("V2_GET_REWARDED_VIDEO_REWARD_EVT")["gift"].Has("coinsWon"); };
  // Successive wins show the end screens in this order. Only a win that showed the Reward screen
  // earns a video gift, and the second call checks that it is given once.
  for (const EndScreenMode mode : rules.runs.endScreensAfterWins) {
    Arrange({.lives = 5});
    Event(RunEnd(path[2], 1));
    EXPECT_EQ(gift(), mode == EndScreenMode::Reward);
    EXPECT_FALSE(gift());
  }
}

TEST_F(ShopTest, TheTimedGiftWaitsForItsTimer) {
  const LogEventRequest open("V2_GET_FREE_TIMED_GIFT_EVT");
  const Json gift = Event(open);
  EXPECT_EQ(Coins(), rules.start.coins + Int(gift["rewardItems"]["coinsWon"]));
  now += Int(gift["nextGiftIn"]) - 1;
  // The timer counts down in the account details too, and at 1 the gift must still be closed.
  EXPECT_EQ(Int(Details()["scriptData"]["nextGiftIn"]), 1);
  EXPECT_EQ(ErrorCode(Send(open)), "refused");
  now += 1;
  Event(open);
}

TEST_F(ShopTest, AReceiptIsCreditedOnceToAnyoneAndOnlyInASandbox) {
  const auto receipt = Receipt(rules.gemPacks[0].productId);
  auto forged = receipt;
  // Keeps the rest of one receipt but takes the signed data of another, so the two no longer
  // belong together.
  forged.signedData = Receipt("GEMS_PACK_3").signedData;
  EXPECT_EQ(ErrorCode(Send(forged)), "refused");
  EXPECT_EQ(ErrorCode(Send(Receipt("COINS_PACK_1"))), "badRequest");
  // Without the sandbox setting neither the receipt nor the social login is accepted.
  service->Configure({});
  EXPECT_EQ(ErrorCode(Send(receipt)), "refused");
  EXPECT_EQ(ErrorCode(Send(Connect(0))), "refused");

  service->Configure({.sandbox = true});
  // The refusal above must not have used up the receipt. Once credited it is spent for every
  // account, which the new device checks.
  EXPECT_EQ(ErrorCode(Send(receipt)), "");
  EXPECT_EQ(ErrorText(Send(receipt)), "The receipt has been used");
  EXPECT_EQ(Gems(), rules.start.gems + rules.gemPacks[0].amount);
  NewDevice();
  EXPECT_EQ(ErrorText(Send(receipt)), "The receipt has been used");
}

TEST_F(ShopTest, TheWheelGivesOnePrizeASpinUntilEveryItemIsOwned) {
  const LogEventRequest spin("SPIN_FORTUNEWHEEL_EVT");
  Arrange({.coins = rules.wheel.price - 1, .wheelTickets = 0});
  EXPECT_EQ(ErrorText(Send(spin)), "Not enough coins");

  int coins = 1'000'000, spins = 0, coinPrizes = 0;
  Arrange({.coins = coins, .wheelTickets = 1});
  for (bool ownsAll = false; !ownsAll;) {
    // The loop ends only when the backend reports that everything is owned, so this limit keeps a
    // mistake there from looping forever.
    ASSERT_LT(spins, 2000);
    // The goods are read before the spin, because the wheel may not offer anything owned at that
    // moment.
    const Json owned = Details()["virtualGoods"], result = Event(spin)["result"];
    // The single ticket pays for the first spin; every later one costs the price in coins.
    if (spins++ > 0) coins -= rules.wheel.price;
    int prizes = 0;
    ASSERT_EQ(result["virtualGoods"].Items().size(), 8u);
    for (const Json& slot : result["virtualGoods"].Items()) {
      EXPECT_FALSE(owned.Has(Text(slot["shortCode"])));
      // The other slots are only for show, so their coin values must not be added to the expected
      // balance.
      if (slot["isPrize"] == Json(false)) continue;
      ++prizes;
      coinPrizes += slot.Has("coinValue");
      coins += slot["coinValue"].AsInt().value_or(0);
    }
    EXPECT_EQ(prizes, 1);
    ownsAll = result["OwnsAllSpinningWheelItems"] == Json(true);
  }
  EXPECT_EQ(Coins(), coins);
  EXPECT_GT(coinPrizes, 0);
  EXPECT_EQ(ErrorText(Send(spin)), "ALL ITEMS OWNED");
}

}  // namespace
}  // namespace Pelmar::Testing
