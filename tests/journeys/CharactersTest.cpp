/*
 * Plays the characters screen from the menu as a player would: buying, equipping, upgrading,
 * choosing stages and turning the rider. A test first arranges the account at the backend, then
 * taps objects by name and looks at three places: the texts on screen, the rider's model, and the
 * player's data. ExpectSettled ties these together after a purchase by comparing the game's copy
 * of the player with the backend's. Some tests change the game's catalogue directly to get items
 * that the normal data doesn't offer.
 */
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterSetupScript.h"
#include "game/shell/flows/Messages.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/views/CharactersView.h"
#include "game/shop/chest/ChestPopupController.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"
#include "journeys/Journey.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"

namespace Pelmar::Testing {
namespace {

using Characters::CharactersController;

constexpr int kExpOfLevel7 = 540;

class CharactersScreen : public Journey {
 protected:
  // The order matters: the console needs the connection of a running game, and the account is
  // changed before the script waits for the menu.
  void Open(const Backend::Arrangement& account = {}) {
    Start("--account veteran");
    Console().Arrange(account);
    OpenTab();
  }
  void OpenTab() { Play("until scene Menu\nwait 1\ntap object CharactersTab\nwait 1"); }
  void Tap(const std::string& object, double wait = 0.6) { Play(fmt::format("tap object {}\nwait {}", object, wait)); }
  // Opens the item's popup, where the purchase, upgrade and stage buttons are.
  void Inspect(const std::string& group, const std::string& code) {
    Tap(group + "GroupButton");
    Tap(code);
  }
  /// Buys it, or selects it if it is owned.
  void PutOn(const std::string& group, const std::string& code) {
    Inspect(group, code);
    // A purchase holds the input for more than 4 seconds, so the wait has to outlast that.
    // Selecting an owned item is done sooner, and tests that only do that tap the button
    // themselves with a shorter wait.
    Tap("ItemPurchaseButton", 5.5);
  }
  /// Nothing is left pending, locked or overflowing.
  Json ExpectSettled() {
    const Json screen = Play("screen");
    EXPECT_EQ(screen["locked"].AsBool(), false);
    for (const Json& text : screen["texts"].Items()) EXPECT_EQ(text["overflows"].AsBool(), false) << text.Dump();
    // The player is handed back so that a test can go on to check coins, gems or items.
    return ExpectShownIsStored();
  }

  // Looked up on each call, because a restart replaces the connection.
  static Services::BackendConsole Console() {
    return Services::BackendConsole(World::Get<Services::BackendConnection>());
  }
  static ActiveCharacterManager& Manager() { return *ActiveCharacterManager::Instance(); }
  static CharacterSetupScript& Rider() { return *Ref(Manager().Character()); }
  // The worn hat is the slot's first child, named after its item code. An empty slot gives an
  // empty string.
  static std::string Hat() {
    return Rider().HeadwearSlot->ChildCount() == 0 ? "" : Rider().HeadwearSlot->Child(0).name;
  }
  // Brings the angle into -180 to 180, so that a small turn to the other side reads as -10 and not
  // as 350.
  static float Yaw() { return std::remainder(Manager().GetPlayerMesh()->EulerAngles().y, 360.0f); }
};

TEST_F(CharactersScreen, BuysEquipsAndUnequips) {
  Open({.exp = kExpOfLevel7});
  int equipped = 0;
  Bag bag;
  Broker::Receive<ItemEquippedMessage>().Subscribe(bag, [&] { ++equipped; });

  Inspect("Headwear", "CLOTHING_HAT_SQUIGLE");
  EXPECT_TRUE(Shows("Squiggle Hat lv. 1"));
  // An item that isn't owned yet can't be upgraded.
  Refused("tap object ItemUpgradeButton");
  Tap("ItemPurchaseButton", 4);
  // After 4 seconds the purchase still holds the input, and one second later everything has to be
  // free again.
  EXPECT_EQ(Play("screen")["locked"].AsBool(), true);
  Play("wait 1");
  EXPECT_EQ(ExpectSettled()["coins"].AsInt(), 10'000 - 150);
  EXPECT_EQ(Hat(), "CLOTHING_HAT_SQUIGLE");

  PutOn("Characters", "CHARACTER_UNICORN");
  EXPECT_EQ(ExpectSettled()["gems"].AsInt(), 1000 - 300);
  EXPECT_EQ(Rider().characterShortcode, "CHARACTER_UNICORN");
  // The hat has to move over to the new character's model.
  EXPECT_EQ(Hat(), "CLOTHING_HAT_SQUIGLE");

  Tap("HeadwearGroupButton");
  EXPECT_TRUE(Shows("UNEQUIP"));
  Tap("Unequip_HAT_SLOT");
  EXPECT_FALSE(Shows("UNEQUIP"));
  EXPECT_EQ(Hat(), "");
  ExpectSettled();

  PutOn("Headwear", "CLOTHING_HAT_SQUIGLE");
  // The hat is owned by now, so putting it on again leaves the coins at 9,850.
  EXPECT_EQ(ExpectSettled()["coins"].AsInt(), 10'000 - 150);
  EXPECT_EQ(Hat(), "CLOTHING_HAT_SQUIGLE");
  // The hat, the unicorn and the hat again make three. Taking the hat off sends no such message.
  EXPECT_EQ(equipped, 3);
}

TEST_F(CharactersScreen, UpgradesToANewStageAndChoosesIt) {
  Open({.exp = 35, .cards = {{"CHARACTER_DUVIR", 14}}, .itemLevels = {{"CHARACTER_DUVIR", 2}}});
  Tap("CHARACTER_DUVIR");
  // Level 2 has used up 3 of the 14 cards, so 11 are left towards the 4 that the next level needs.
  EXPECT_TRUE(Shows("11/4"));
  Tap("Stage2");
  EXPECT_TRUE(Shows("Unlock at item level 3"));

  // The cards would do for two levels, but the second tap comes before the reply.
  Play("network down");
  Tap("ItemUpgradeButton", 0.5);
  Tap("ItemUpgradeButton", 0.5);
  // The reply can only come now, after both taps.
  Play("network up\nuntil text \"Stage 2 unlocked!\" 5");
  EXPECT_EQ(Play("screen")["locked"].AsBool(), true);
  Play("until text \"Duvir lv. 3\" 5\nwait 5");
  const Json player = ExpectSettled();
  // The coins went down by 120 once and the level rose by one, so the second tap bought nothing.
  EXPECT_EQ(player["coins"].AsInt(), 10'000 - 120);
  EXPECT_EQ(player["level"].AsInt(), 2);
  EXPECT_EQ(player["items"]["CHARACTER_DUVIR"]["level"].AsInt(), 3);

  // Read before the stage is chosen, so that the difference below is the stage's bonus alone.
  const float plainSpeed = Hub().PlayerSpeed();
  Tap("Stage2");
  Tap("ItemCloseButton");
  // Buttons count stages from 1 and the data from 0, so Stage2 is stored as 1. It outlasts closing
  // the popup because Duvir is the one being worn.
  EXPECT_EQ(Player().GetItemData("CHARACTER_DUVIR").Stage, 1);
  EXPECT_NEAR(Hub().PlayerSpeed(), plainSpeed + 0.05f, 1e-4);
  ExpectSettled();
}

TEST_F(CharactersScreen, AStageOnlyLastsOnWhatIsWorn) {
  Open({.itemLevels = {{"CHARACTER_FROG", 6}}});
  Tap("CHARACTER_FROG");
  EXPECT_TRUE(Shows("Max"));
  Refused("tap object ItemUpgradeButton");
  Tap("Stage3");
  // The frog was only looked at and not put on, so closing the popup drops the chosen stage.
  Tap("ItemCloseButton");
  EXPECT_EQ(Player().GetItemData("CHARACTER_FROG").Stage, 0);

  Tap("CHARACTER_FROG");
  Tap("Stage3");
  Tap("ItemPurchaseButton", 1.5);
  EXPECT_EQ(Player().GetItemData("CHARACTER_FROG").Stage, 2);
  // Changing to another character also resets the stage of the one taken off.
  PutOn("Characters", "CHARACTER_DUVIR");
  EXPECT_EQ(Player().GetItemData("CHARACTER_FROG").Stage, 0);
}

TEST_F(CharactersScreen, TooFewCoinsOrGemsLeadToTheShop) {
  Open({.coins = 49, .gems = 49, .exp = kExpOfLevel7});
  Tap("CHARACTER_FROG");
  Tap("ItemUpgradeButton");
  // Turning the offer down leads back to the item's popup, which then has to be closed as well.
  Tap("NotEnoughCloseButton");
  Tap("ItemCloseButton");

  Inspect("Gloves", "GLOVES_BOXING");
  Tap("ItemPurchaseButton");
  // Accepting the offer leaves this screen for the shop, and the item's popup must not stay open
  // over it.
  Tap("NotEnoughBuyButton", 1.5);
  EXPECT_FALSE(Shows("Boxing Gloves"));
  EXPECT_FALSE(CharactersController::Instance()->IsVisible());
  const Json player = ExpectSettled();
  EXPECT_EQ(player["coins"].AsInt(), 49);
  EXPECT_EQ(player["gems"].AsInt(), 49);
}

TEST_F(CharactersScreen, AFailedPurchaseCostsNothingAndFreesTheInput) {
  Open({.coins = 100});
  // Only the backend's balance drops to 99. The game still believes in 100 and sends the purchase,
  // so the refusal comes from the backend.
  Console().Arrange({.coins = 99});
  Inspect("Gloves", "GLOVES_MITTENS");
  Tap("ItemPurchaseButton");
  EXPECT_TRUE(Shows("Not enough coins"));

  Console().Arrange({.coins = 100});
  Play("wait 2\nnetwork down");
  PutOn("Gloves", "GLOVES_MITTENS");
  // Long enough offline for the purchase to be given up. When the network is back, it must not go
  // through late.
  Play("wait 12\nnetwork up\nwait 3");
  EXPECT_EQ(ExpectSettled()["coins"].AsInt(), 100);
  EXPECT_FALSE(Rider().Glove->ActiveSelf());

  // The price is exactly 100, so the same purchase now succeeds and empties the purse.
  PutOn("Gloves", "GLOVES_MITTENS");
  EXPECT_EQ(ExpectSettled()["coins"].AsInt(), 0);
}

TEST_F(CharactersScreen, ANegativeGemPriceCostsNothingAndGivesNothing) {
  Open({.exp = kExpOfLevel7});
  // Subtracting this price as it stands would raise the gems from 1000 to 1005. The character is
  // put on, but the balance has to stay the same.
  ShopDataManager::Instance()->TryGetItem("CHARACTER_UNICORN")->Currency2Cost = -5;
  PutOn("Characters", "CHARACTER_UNICORN");
  EXPECT_EQ(Rider().characterShortcode, "CHARACTER_UNICORN");
  EXPECT_EQ(Player().Gems.Value(), 1000);
}

TEST_F(CharactersScreen, WhatCannotBeBoughtOpensNoPopup) {
  Open();
  ShopDataManager::Instance()->TryGetItem("CHARACTER_FOX")->ComingSoon = true;
  // Opened again after the flag was changed, so that the list shows it.
  Tap("CharactersTab");
  EXPECT_TRUE(Shows("Coming soon"));
  Tap("CHARACTER_FOX");
  Tap("CHARACTER_PENGUIN");
  EXPECT_TRUE(Shows("player level 2"));
  Inspect("Headwear", "CLOTHING_HAT_VIKING");
  EXPECT_TRUE(Shows("Reward item"));
  // A popup's title contains " lv. ", so its absence shows that none of the three taps opened one.
  EXPECT_FALSE(Shows(" lv. "));
  ExpectSettled();
}

TEST_F(CharactersScreen, NamesFromTheBackendAreShownAsTheyStand) {
  Open();
  // Markup in a name must appear letter by letter, both in the item's popup and in the chest's.
  ShopDataManager::Instance()->TryGetItem("GLOVES_MITTENS")->Name = "<b>Mitts</b>";
  Inspect("Gloves", "GLOVES_MITTENS");
  EXPECT_TRUE(Shows("<b>Mitts</b> lv. 1"));
  Tap("ItemCloseButton");
  ChestPopup::ChestPopupController::Instance()->Display({.goods = {{.shortCode = "GLOVES_MITTENS", .quantity = 1}}},
                                                        false);
  Play("wait 0.5");
  Tap("PresentTapArea", 1.5);
  EXPECT_TRUE(Shows("<b>Mitts</b>"));
}

TEST_F(CharactersScreen, AFingerTurnsTheRiderUnlessTheOnboardingHoldsTheScreen) {
  Open();
  Tap("CharactersTab");  // must not double the turn
  // The short first move only starts the drag. The turn counts from .33 to .73, which is 0.4 of
  // the width and comes to -75 degrees.
  const char* drag = "press .3 .3\nmove .33 .3\nwait .1\nmove .73 .3\nwait .5\nrelease\nwait 1";
  Play(drag);
  EXPECT_NEAR(Yaw(), -0.25f * 0.4f * 750, 6);
  Ref<GameObject> camera = CharactersController::Instance()->View().shopCamera;
  EXPECT_TRUE(camera->ActiveSelf());
  Tap("MountainsTab");
  EXPECT_FALSE(camera->ActiveSelf()) << "it goes off with its screen";
  Tap("CharactersTab");
  // Coming back to the tab shows the rider facing forward again.
  EXPECT_NEAR(Yaw(), 0, 0.1);

  CharactersController& controller = *CharactersController::Instance();
  // The scroll lock holds the rider too, so the same drag now turns nothing.
  controller.SetScrollLock(true);
  Play(drag);
  EXPECT_NEAR(Yaw(), 0, 0.1);
  controller.ScrollTo(ShopItemCategory::Gear, 1);
  // The mask lets through taps on this one item. Even its own purchase button is refused until the
  // mask moves there.
  controller.SetScreenMaskOnItem("GEAR_SNOWBOARD_BASIC");
  Play("wait 1");
  Refused("tap object GEAR_SKIS_BASIC");
  Tap("GEAR_SNOWBOARD_BASIC");
  Refused("tap object ItemPurchaseButton");
  Characters::CharactersInfoPopup::Instance()->SetScreenMaskOnPurchaseButton();
  Play("wait 1");
  Tap("ItemPurchaseButton", 1.5);
  EXPECT_EQ(Player().Gear(), "GEAR_SNOWBOARD_BASIC");
}

TEST_F(CharactersScreen, TheOutfitIsWornInTheNextRunAndAfterARestart) {
  Open({.exp = kExpOfLevel7, .itemLevels = {{"CHARACTER_FOX", 3}}});
  Inspect("Characters", "CHARACTER_FOX");
  Tap("Stage2");
  Tap("ItemPurchaseButton", 1.5);
  PutOn("Gear", "GEAR_SNOWBOARD_SURF");
  PutOn("Headwear", "CLOTHING_HAT_FLOWER");
  PutOn("Gloves", "GLOVES_BOXING");
  // Used twice, during the run and after the restart, because the outfit has to come from the
  // saved state both times.
  const auto expectOutfit = [] {
    EXPECT_EQ(Rider().characterShortcode, "CHARACTER_FOX");
    EXPECT_EQ(Player().GetItemData("CHARACTER_FOX").Stage, 1);
    EXPECT_EQ(Hat(), "CLOTHING_HAT_FLOWER");
    EXPECT_TRUE(Rider().Glove->ActiveInHierarchy());
    EXPECT_TRUE(Rider().Object().FindDeep("Board")->ActiveInHierarchy());
    EXPECT_EQ(Player().GlovesSlotContent(), "GLOVES_BOXING");
  };

  Play("play LEVEL_FRESHSNOW_1_DLC\nsteer 30");
  expectOutfit();
  // The fox at level 3 and its second stage, then the board, the hat and the gloves.
  const float speed = 4.12f + 0.05f + 0.14f + 0.02f + 0.03f;
  // The level may flatten high speeds. The bonuses add up to 4.36 first, and the squish is applied
  // to the sum.
  const auto squish = Hub().LevelSelector()->TryGetLevel("LEVEL_FRESHSNOW_1_DLC")->Squish;
  EXPECT_NEAR(Manager().MaxSpeedModifierFactor, squish ? squish->Apply(speed) : speed, 0.002);
  EXPECT_NEAR(Manager().TurnSpeed(), 1.58 + 0.02 + 0.08 + 0.03 + 0.04, 0.01);
  Play("ride\nwait 3");

  Restart();
  OpenTab();
  expectOutfit();
  ExpectSettled();
}

}  // namespace
}  // namespace Pelmar::Testing
