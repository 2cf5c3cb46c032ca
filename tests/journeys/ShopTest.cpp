/*
 * Plays purchases, presents, video rewards and wheel spins through the real screens, and checks
 * that the balance the game shows ends up equal to the one the backend has stored. A test usually
 * arranges an account, taps its way to a popup, waits for the animation and then asks Settled for
 * a balance. Faults are set on the test store or the house ad, or come from taking the network
 * down, and are in place before the tap they are meant to hit. The wheel tests build on the same
 * fixture and fix the prize beforehand. Unless a test arranges otherwise, the account starts with
 * 10,000 coins and 1000 gems.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/audio/AudioSource.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shop/chest/ChestPopupController.h"
#include "game/shop/currency/ExpAnimationInstance.h"
#include "game/shop/popups/NotEnoughPopup.h"
#include "game/shop/popups/PurchaseConfirmationPopup.h"
#include "game/shop/screen/ShopController.h"
#include "game/shop/wheel/FortuneWheelController.h"
#include "game/shop/wheel/FortuneWheelView.h"
#include "game/state/StateHolder.h"
#include "game/store/AdmobManager.h"
#include "game/store/IAPManager.h"
#include "game/store/ShopDataManager.h"
#include "journeys/Journey.h"
#include "services/ads/HouseAd.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"
#include "services/store/TestStore.h"
#include "support/DriveProcess.h"

namespace Pelmar::Testing {
namespace {

using FortuneWheel::FortuneWheelController;
using Services::HouseAd;
using Services::TestStore;

class Shopping : public Journey {
 protected:
  static Services::BackendConsole Console() {
    return Services::BackendConsole(World::Get<Services::BackendConnection>());
  }

  // The account is arranged between the start and the menu, so the first screen already shows it.
  // An empty arrangement leaves the veteran's own balances.
  void Open(const std::string& button, const Backend::Arrangement& account = {}) {
    Start("--account veteran");
    Console().Arrange(account);
    Play("until scene Menu \n wait 1");
    Tap(button, 1);
  }
  void Tap(const std::string& object, double thenWait = 0.5) {
    Play("tap object " + object + "\n wait " + std::to_string(thenWait));
  }
  bool IsLocked() { return *Play("screen")["locked"].AsBool(); }
  bool CanTap(const std::string& object) {
    const Json screen = Play("screen");
    for (const Json& target : screen["targets"].Items()) {
      if (target["name"].AsString() == object) return true;
    }
    return false;
  }
  /// The game agrees with the backend, and takes input.
  int Settled(const char* balance) {
    EXPECT_FALSE(IsLocked());
    // A balance that is missing or no number comes back as -1, which matches no amount that the
    // tests expect. Some tests drop the result and call this for its two checks alone.
    return ExpectShownIsStored()[balance].AsInt().value_or(-1);
  }
  void Unwrap() {
    // The tap area goes away once everything is revealed, and the close button is tapped after
    // that. The limit of 12 ends the loop if the present never opens.
    for (int taps = 0; taps < 12 && CanTap("PresentTapArea"); ++taps) Tap("PresentTapArea", 1.6);
    Tap("RewardCloseButton");
  }
  std::filesystem::path DurableQueueFolder() const { return DataFolder() / "backend" / "queue"; }
  static bool IsMuted() { return !AudioManager::Instance()->Object().GetInChildren<AudioSource>()->Enabled(); }

  // Holds the subscriptions that the tests make. gtest builds a new fixture for each test, so it
  // starts out empty every time.
  Bag bag;
};

TEST_F(Shopping, OneGemPackIsCancelledAndOneBought) {
  Open("BuyGemsButton");
  Tap("GEMS_PACK_1");
  Tap("StoreCancelButton");
  EXPECT_EQ(Settled("gems"), 1000);

  Tap("GEMS_PACK_2");
  Tap("StoreBuyButton");
  // The input stays locked while the gems fly in, so Settled can be asked only after the wait.
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(Shows("+500"));
  Play("wait 3");
  EXPECT_EQ(Settled("gems"), 1500);
}

TEST_F(Shopping, AReceiptThatWasNeverAnsweredIsCreditedOnceAtTheNextStart) {
  Open("BuyGemsButton");
  Tap("GEMS_PACK_1");
  Play("network down");
  // No time is given after the tap, and the network is already down, so the receipt can't reach
  // the backend: it still stores 1000 gems.
  Tap("StoreBuyButton", 0);
  EXPECT_EQ(Console().Stored()["gems"].AsInt(), 1000);
  // The first start must add the 80 gems of the pack, and the second must leave the balance at
  // 1080, which shows that the receipt isn't used twice.
  for (int start = 0; start < 2; ++start) {
    Restart();
    Play("until scene Menu \n wait 1");
    EXPECT_EQ(Settled("gems"), 1080);
  }
}

TEST_F(Shopping, AGameKilledBetweenTheStoreAndTheBackendGetsTheGemsOnceAtTheNextStart) {
  {
    // The game runs as a process of its own on the same data folder. It is gone at the end of this
    // block, before the test opens that folder itself.
    DriveProcess game({"--data", DataFolder().string(), "--account", "veteran"});
    for (const char* command : {"until scene Menu", "wait 1", "tap object BuyGemsButton", "wait 1",
                                "tap object GEMS_PACK_1", "wait 0.5", "network down", "tap object StoreBuyButton"}) {
      ASSERT_THAT(game.Execute(command), ::testing::StartsWith(R"({"ok":true)")) << command;
    }
    EXPECT_THAT(game.Execute("player"), ::testing::HasSubstr(R"("stored":{"coins":10000,"gems":1000,)"));
  }
  for (int start = 0; start < 2; ++start) {
    // No game has been started in this process yet, so the first round needs Start; the second
    // restarts the one that is running.
    start == 0 ? Start("--account veteran") : Restart();
    Play("until scene Menu \n wait 1");
    EXPECT_EQ(Settled("gems"), 1080);
  }
}

TEST_F(Shopping, AReceiptThatCannotBeWrittenDownStaysWithTheStore) {
  Open("BuyGemsButton");
  const std::filesystem::path queue = DurableQueueFolder();
  std::filesystem::remove_all(queue);
  // A plain file now has the name of the queue's folder, so nothing can be written inside it. It
  // is removed only after Quit, so the purchase has to come back from the store at the next start.
  Files::Save(queue, "in the way");
  ExpectError(queue.filename().string());
  Play("network down");
  Tap("GEMS_PACK_1");
  Tap("StoreBuyButton", 0);
  Quit();
  std::filesystem::remove(queue);
  for (int start = 0; start < 2; ++start) {
    Restart();
    Play("until scene Menu \n wait 1");
    EXPECT_EQ(Settled("gems"), 1080);
  }
}

TEST_F(Shopping, NoStoreFaultKeepsTheInputOrCreditsGems) {
  using enum TestStore::Fault;
  Open("BuyGemsButton");
  TestStore& store = World::Get<TestStore>();
  // Each fault is paired with a part of the error it must log, and that is announced before the
  // purchase. The balance stays at 1000 throughout, so the rounds don't depend on each other.
  for (const auto& [fault, error] : {std::pair(Declines, "PaymentDeclined"),
                                     {Duplicate, "wont restore a consumable"},
                                     {NoReceipt, "no_receipt"},
                                     {BadReceipt, "purchase_error_vg"}}) {
    store.fault = fault;
    ExpectError(error);
    Tap("GEMS_PACK_1");
    Tap("StoreBuyButton");
    EXPECT_EQ(Settled("gems"), 1000) << error;
  }
  store.fault = Stalls;
  // No button of the store is tapped here. The store gives no answer, and after this wait the game
  // must have given the input back by itself.
  Tap("GEMS_PACK_1", 11);
  EXPECT_EQ(Settled("gems"), 1000);
}

TEST_F(Shopping, ADeferredPurchaseArrivesLaterAndCompletesNoOther) {
  Open("BuyGemsButton");
  TestStore& store = World::Get<TestStore>();
  store.fault = TestStore::Fault::Defers;
  Tap("GEMS_PACK_1");
  Tap("StoreBuyButton");
  EXPECT_EQ(Settled("gems"), 1000);

  store.fault = TestStore::Fault::None;
  Tap("GEMS_PACK_2");
  // The first pack is approved while the second one's sheet is open. It must add its own 80 gems
  // without closing the other purchase, which is then bought by hand: 1000 + 80 + 500 = 1580.
  store.Approve();
  Play("wait 1");
  Tap("StoreBuyButton", 4);
  EXPECT_EQ(Settled("gems"), 1580);
}

TEST_F(Shopping, WithoutAStoreTheRestOfTheShopWorks) {
  Start("--account veteran");
  TestStore& store = World::Get<TestStore>();
  // The fault has to be in place before the game reaches the menu, so this test can't use Open.
  store.fault = TestStore::Fault::Unavailable;
  ExpectError("PurchasingUnavailable");
  Play("until scene Menu \n wait 1");
  std::vector<bool> restored;
  const auto restore = [&] {
    IAPManager::Instance().RestoreAllPurchases().Subscribe(bag, [&](bool result) { restored.push_back(result); });
    Play("wait 0.2");
  };
  restore();
  Tap("BuyGemsButton", 1);
  EXPECT_FALSE(Shows("Gem"));
  EXPECT_TRUE(CanTap("PRESENT_1") || CanTap("COINS_PACK_1"));

  store.fault = TestStore::Fault::RestoreFails;
  // The store has one fault at a time, so it is available again from here on and is set up anew;
  // now only restoring fails.
  IAPManager::Instance().Initialize({});
  Play("wait 0.2");
  restore();
  store.fault = TestStore::Fault::None;
  restore();
  // One result for each call, in order: no store, a failed restore, a good one. A call that never
  // answers or answers twice would also fail here.
  EXPECT_THAT(restored, ::testing::ElementsAre(false, false, true));
}

TEST_F(Shopping, CoinsAndLivesAreBoughtWithGems) {
  Open("BuyLivesButton", {.lives = 1});
  Tap("COINS_PACK_1");
  Tap("ConfirmationCloseButton");
  Tap("COINS_PACK_2");
  Tap("PurchaseButton");
  EXPECT_TRUE(IsLocked());
  Play("wait 4");
  EXPECT_EQ(Settled("coins"), 12'000);

  Tap("LIVES_UNLIMITED");
  EXPECT_TRUE(Shows("1 day of unlimited"));
  Tap("ConfirmationCloseButton");
  Tap("LIVES_REFILL");
  Tap("PurchaseButton", 4);
  EXPECT_EQ(Settled("lives"), 5);
  // The coin pack and the refill cost 105 gems together. The two confirmations that were closed
  // must have cost nothing.
  EXPECT_EQ(Settled("gems"), 895);
  Tap("LIVES_VIDEO");
  EXPECT_TRUE(Shows("Already at max lives"));
}

TEST_F(Shopping, LeavingInMidFlightEndsOnTheRightBalance) {
  Open("BuyCoinsButton");
  Tap("COINS_PACK_1");
  Tap("PurchaseButton");
  // The text shows that the coins are on their way, so leaving now cuts the animation short. The
  // first time only the tab changes, the second time the whole scene goes; each must end with all
  // 400 coins added.
  Play("until text \"+400\" 3");
  HomeScreen::HomeScreenController::Instance()->SwitchActiveButton(HomeScreen::ButtonType::Mountains);
  Play("wait 2");
  EXPECT_EQ(Settled("coins"), 10'400);

  Tap("BuyCoinsButton", 1);
  Tap("COINS_PACK_1");
  Tap("PurchaseButton");
  Play("until text \"+400\" 3");
  Hub().StartLevel("LEVEL_FRESHSNOW_1_DLC");
  Play("until scene Run \n wait 1");
  EXPECT_EQ(Settled("coins"), 10'800);
}

TEST_F(Shopping, APresentKeepsItsSecretUntilItIsClosed) {
  Open("ShopTab");
  Tap("PRESENT_2");
  Tap("PurchaseButton", 2);
  // The 70 gems are gone at once, but the coins won mustn't show before the present is closed. The
  // shown values are therefore read directly, and Settled is asked only after Unwrap.
  EXPECT_EQ(Player().Gems.Value(), 930);
  EXPECT_EQ(Player().Coins.Value(), 10'000);
  Unwrap();
  EXPECT_GT(Settled("coins"), 10'000);
}

TEST_F(Shopping, AReplyThatHoldsNoPurchaseIsARefusal) {
  Open("ShopTab");
  bool bought = false;
  // The callback stands for a purchase that went through, so an empty reply must never reach it.
  Shop::ShopController::Instance()->CheckSpecialResponseForFail({}, [&](const auto&) { bought = true; });
  Play("wait 0.5");
  EXPECT_FALSE(bought);
  EXPECT_TRUE(Shows("The purchase failed"));
  EXPECT_EQ(Settled("coins"), 10'000);
  EXPECT_EQ(Settled("gems"), 1000);
}

TEST_F(Shopping, TooFewGemsOrNoNetworkChangeNothing) {
  Open("ShopTab", {.gems = 3});
  Tap("PRESENT_1");
  Tap("PurchaseButton");
  EXPECT_TRUE(Shows("Not enough gems"));
  EXPECT_EQ(Settled("gems"), 3);

  Play("network down");
  Tap("PRESENT_1");
  Tap("PurchaseButton", 12);
  EXPECT_EQ(Settled("gems"), 3);
}

TEST_F(Shopping, VideosPayOnlyWhenWatchedToTheEnd) {
  Open("ShopTab", {.lives = 2});
  Tap("FreeGift");
  // The wait decides the outcome: closed after 2 the ad pays nothing, while the second try lets it
  // run to its end. The gift can be had once, so its button is gone afterwards.
  Tap("PurchaseButton", 2);
  EXPECT_TRUE(IsMuted());
  Tap("AdCloseButton");
  EXPECT_FALSE(IsMuted());
  EXPECT_EQ(Settled("coins"), 10'000);
  Tap("FreeGift");
  Tap("PurchaseButton", 6);
  Unwrap();
  EXPECT_GT(Settled("coins"), 10'000);
  EXPECT_FALSE(CanTap("FreeGift"));

  Tap("BuyLivesButton", 1);
  Tap("LIVES_VIDEO");
  Tap("PurchaseButton", 4);
  Tap("AdCloseButton", 3);
  EXPECT_EQ(Settled("lives"), 2);
  Tap("LIVES_VIDEO");
  Tap("PurchaseButton", 8);
  EXPECT_EQ(Settled("lives"), 3);
}

TEST_F(Shopping, AnAdThatFailsSaysSoAndGivesTheSoundBack) {
  using Result = AdmobManager::Result;
  Open("ShopTab");
  const auto watch = [this](HouseAd::Fault fault) {
    World::Get<HouseAd>().fault = fault;
    // Stays empty if no result arrives within the wait, and then equals none of the expected
    // results.
    std::optional<Result> outcome;
    AdmobManager::Instance()->StartAd().Subscribe(bag, [&](Result result) { outcome = result; });
    Play("wait 6");
    return outcome;
  };
  EXPECT_EQ(watch(HouseAd::Fault::FailsToShow), Result::Failed);
  EXPECT_FALSE(IsMuted());
  EXPECT_EQ(watch(HouseAd::Fault::FailsToLoad), Result::Rewarded);  // the last one that had loaded
  // The call before used up the loaded ad and failed to load another, so this one has nothing to
  // show although its own fault is None.
  EXPECT_EQ(watch(HouseAd::Fault::None), Result::Failed);
  // The player has muted the sound this time, and the end of the ad mustn't turn it on again.
  AudioManager::Instance()->ToggleMuteOnOff(true);
  EXPECT_EQ(watch(HouseAd::Fault::None), Result::Rewarded);
  EXPECT_TRUE(IsMuted());
}

TEST_F(Shopping, AConfirmationRunsOnlyItsOwnCommandAndOnlyOnce) {
  Open("ShopTab");
  std::string ran;
  for (const char* name : {"first", "second"}) {
    const PurchaseConfirmationPopup::Args args{.Message = name};
    args.OnPurchaseCommand.Subscribe(bag, [&ran, name] { ran += name; });
    PurchaseConfirmationPopup::Instance()->Display(args);
  }
  // There is no wait between the two taps, so the second comes before the popup has had time to
  // go. Both commands are still subscribed, so "second" alone shows that the first was replaced
  // and that the other ran once.
  Play("wait 0.5 \n tap object PurchaseButton \n tap object PurchaseButton \n wait 0.5");
  EXPECT_EQ(ran, "second");
}

TEST_F(Shopping, TheNotEnoughPopupLeadsToItsSectionOnce) {
  Open("MountainsTab");
  Menu::NotEnoughPopup::Instance()->DisplayForMissingLives();
  Play("wait 0.5");
  Tap("NotEnoughBuyButton", 1);
  EXPECT_TRUE(CanTap("LIVES_REFILL"));
  Tap("MountainsTab", 1);
  // Opened by its tab, the shop must start at the top with the free gift, and not jump to the
  // lives again.
  Tap("ShopTab", 1);
  EXPECT_TRUE(CanTap("FreeGift"));
}

TEST_F(Shopping, RewardCardsCountTowardsTheNextLevel) {
  Open("MountainsTab");
  const auto& chest = *ChestPopup::ChestPopupController::Instance();
  const std::string code = "GLOVES_MITTENS";
  auto& table = Player().ItemLevelStats.at(code).rarityData;
  // Each pair is a level and the total of cards it takes, so the steps from levels 1, 2 and 3 need
  // 4, 10 and 15 cards. With 3 cards owned, level 1 has 2 of 4. At levels 2 and 3 that is less
  // than the level itself took, and the count starts at 0 instead of going below it. The cards won
  // are added to that start.
  table.levels = {{0, 0}, {1, 1}, {2, 5}, {3, 15}, {4, 30}};
  ShopDataManager::Instance()->IncQuantity(code, 3);
  struct Case {
    int quantity, level;
    const char *before, *after;
    bool upgrade;
    SpritePtr bar;
  };
  for (const Case& c : {Case{1, 1, "2/4", "3/4", false, chest.blueProgress},
                        {2, 1, "2/4", "4/4", true, chest.greenProgress},
                        {4, 2, "0/10", "4/10", false, chest.blueProgress},
                        {20, 3, "0/15", "20/15", false, chest.goldProgress}}) {
    const auto info = chest.GetItemViewModels(code, c.quantity, c.level).value().ItemInfoViewModel;
    EXPECT_EQ(std::tuple(info.ProgressText(0), info.ProgressText(1), info.UpgradeAvailable, info.ProgressEnd),
              std::tuple(c.before, c.after, c.upgrade, c.bar));
  }

  // A reward with an unknown code must still leave a popup that can be opened and closed.
  ChestPopup::ChestPopupController::Instance()->Display({.goods = {{.shortCode = "NO_SUCH_ITEM", .quantity = 1}}});
  Play("wait 0.5");
  Tap("PresentTapArea");
  Tap("RewardCloseButton");
}

TEST_F(Shopping, OverlappingExperienceAllArrives) {
  Open("MountainsTab", {.exp = 20});
  Menu::ExpAnimationInstance& exp = *Menu::ExpAnimationInstance::Instance();
  exp.StartAnimation(170);
  Play("wait 0.3");
  exp.StartAnimation(100);
  // Starting the second animation finishes the first at once: 20 + 170 = 190. The other 100 arrive
  // with the second, which makes 290.
  EXPECT_EQ(std::pair(Player().Exp.Value(), Player().Level.Value()), std::pair(190, 4));
  Play("wait 4");
  EXPECT_EQ(std::pair(Player().Exp.Value(), Player().Level.Value()), std::pair(290, 5));
}

class Spinning : public Shopping {
 protected:
  static void Rig(std::string prize) { Console().Configure({.sandbox = true, .wheelPrize = std::move(prize)}); }

  /// Of the slot that is highest on the screen.
  static bool WinnerIsUnderThePointer() {
    const auto& slots = FortuneWheelController::Instance()->itemsView->items;
    // World positions grow upwards, unlike the driver's rects, so the largest y is the slot at the
    // top.
    const auto top = *std::max_element(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
      return a->Object().Position().y < b->Object().Position().y;
    });
    return top->GetModel().value().IsWinner;
  }
};

TEST_F(Spinning, ATicketWinsAnItemAndCoinsWinCoins) {
  Open("WheelTab");
  Rig("CLOTHING_HAT_VIKING");
  Tap("FreeSpinButton", 5);
  float widest = 0;
  // The pointer is lifted for a moment only, so every frame is looked at and the widest angle
  // kept. By the end it must hang near 179 again.
  for (int frame = 0; frame < 150; ++frame) {
    GetDriver().Frame();
    widest = std::max(widest, FortuneWheelController::Instance()->view->fortuneClicker->LocalEulerAngles().z);
  }
  EXPECT_GT(widest, 200) << "the last peg lifts the pointer";
  EXPECT_NEAR(FortuneWheelController::Instance()->view->fortuneClicker->LocalEulerAngles().z, 179, 2);
  EXPECT_TRUE(WinnerIsUnderThePointer());
  Play("wait 5");
  EXPECT_TRUE(Shows("Viking Helmet"));
  Tap("PrizeSelectButton");
  EXPECT_EQ(Settled("coins"), 10'000);
  EXPECT_EQ(Player().HatSlotContent(), "CLOTHING_HAT_VIKING");

  Rig("COINS_WON");
  Tap("SpinButton", 7.5);
  EXPECT_TRUE(WinnerIsUnderThePointer());
  // The price of 150 is taken before the prize is paid out, so the coins read 9850 while the win
  // is still to come.
  EXPECT_EQ(Player().Coins.Value(), 9850);
  Play("wait 4.5");
  EXPECT_GT(Settled("coins"), 9850);

  Rig("GLOVES_RACER");
  Tap("SpinButton", 12.5);
  // Closing the prize leaves the item owned but not worn, whereas the select button above put the
  // hat on.
  Tap("PrizeCloseButton");
  Settled("coins");
  EXPECT_TRUE(ShopDataManager::Instance()->IsOwned("GLOVES_RACER"));
  EXPECT_FALSE(Player().IsItemEquiped("GLOVES_RACER"));
  Tap("WheelBackButton", 1);
  EXPECT_TRUE(Shows("Fresh Snow"));
}

TEST_F(Spinning, LeavingInMidSpinKeepsThePrizeAndFreesTheButtons) {
  // At 150 a spin, 400 coins pay for both rounds even if the first brings none.
  Open("WheelTab", {.coins = 400, .wheelTickets = 0});
  for (const char* prize : {"GLOVES_MITTENS", "COINS_WON"}) {
    Rig(prize);
    Tap("SpinButton", 3);
    Tap("MountainsTab", 1);
    Settled("coins");
    Play("wait 12");
    EXPECT_FALSE(CanTap("PrizeSelectButton"));
    Tap("WheelTab", 1);
  }
  // One coin less than a spin costs, so the button must be off.
  Console().Arrange({.coins = 149});
  Tap("WheelTab", 1);
  EXPECT_TRUE(Shows("NOT ENOUGH COINS"));
  EXPECT_FALSE(FortuneWheelController::Instance()->view->spinButton->interactable);
}

TEST_F(Spinning, ABadReplyIsShownAndTheSpinCanBeTriedAgain) {
  Open("WheelTab");
  FortuneWheelController& wheel = *FortuneWheelController::Instance();
  ExpectError("out of order");
  const Json slot = Json::Object{{"isPrize", true}};
  // The first list has nine slots that are marked as prizes, the second has eight that hold
  // nothing. Both must be turned down, and the second round can spin only because the first gave
  // the button back.
  for (const Json::Array& goods : {Json::Array(9, slot), Json::Array(8, Json::Object{})}) {
    Play("network down");
    Tap("FreeSpinButton", 0);
    const Json result = Json::Object{{"result", Json::Object{{"virtualGoods", goods}}}};
    wheel.HandleWheelResponse(Services::BackendResponse(Json::Object{{"scriptData", result}}));
    Play("wait 12");
    EXPECT_TRUE(Shows("The wheel is out of order"));
    EXPECT_TRUE(wheel.view->alternativeSpinButton->interactable);
  }
}

}  // namespace
}  // namespace Pelmar::Testing
