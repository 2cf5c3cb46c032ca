// Every screen and popup of the characters screen, the shop and the wheel, on a small phone and on a tall one. Each
// must show its texts whole. With PELMAR_PICTURES set to a folder, each is also written there as a PNG to look at.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/chest/ChestPopupController.h"
#include "game/shop/popups/NotEnoughPopup.h"
#include "game/shop/popups/PurchaseConfirmationPopup.h"
#include "game/shop/wheel/FortuneWheelController.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"
#include "journeys/Journey.h"
#include "scenes/shop/characters/CharactersParts.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"

namespace Pelmar::Testing {
namespace {

constexpr int kExpOfLevel7 = 540;

// The size string has three uses here: the --size argument of the game, the start of each
// picture's file name, and the pixel width and height that ExpectEndClearsTabBar reads out of it.
// A new size must therefore keep the form of "540x960".
class ShopScreens : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  static Services::BackendConsole Console() {
    return Services::BackendConsole(World::Get<Services::BackendConnection>());
  }
  // Start has to come first, as Console takes its connection from the World. The account is
  // arranged before the game is run on to the menu, so that the menu comes up with the arranged
  // balances.
  void Open(const Backend::Arrangement& account) {
    Start(fmt::format("--account veteran --size {}", GetParam()));
    Console().Arrange(account);
    Play("until scene Menu \n wait 1");
  }
  void Tap(const std::string& object, double thenWait = 0.6) {
    Play(fmt::format("tap object {}\nwait {}", object, thenWait));
  }
  bool CanTap(const std::string& object) {
    const Json screen = Play("screen");
    return std::ranges::any_of(screen["targets"].Items(),
                               [&object](const Json& target) { return target["name"].AsString() == object; });
  }
  /// For names that the driver can't take, as they hold spaces.
  void TapCentre(const std::string& object) {
    const Json screen = Play("screen");
    for (const Json& target : screen["targets"].Items()) {
      if (target["name"].AsString() != object) continue;
      const Json& rect = target["rect"];
      // A rect holds left, top, width and height as fractions of the screen. A target at 0.2, 0.4
      // that is 0.6 wide and 0.1 high is tapped at 0.5, 0.45.
      const double x = *rect.At(0).AsDouble() + *rect.At(2).AsDouble() / 2;
      const double y = *rect.At(1).AsDouble() + *rect.At(3).AsDouble() / 2;
      Play(fmt::format("tap {} {}\nwait 1", x, y));
      return;
    }
    // This marks the test as failed but doesn't stop it, so the steps after it still run and can
    // fail in turn.
    ADD_FAILURE() << "nothing to tap: " << object;
  }
  /// No text on the screen is cut off or squeezed out of its box.
  void Look(const std::string& name) {
    // The screen is read once, and every text that overflows is reported, not just the first one.
    // The picture is taken after the checks, so a screen that fails them still gets one.
    const Json screen = Play("screen");
    for (const Json& text : screen["texts"].Items()) {
      EXPECT_FALSE(*text["overflows"].AsBool()) << name << ": " << text["text"].AsString().value_or("");
    }
    if (const char* folder = std::getenv("PELMAR_PICTURES")) {
      Play(fmt::format("shot {}/{}-{}.png", folder, GetParam(), name));
    }
  }
  /// Drags the list up as far as it goes; then each tile whose name holds `group` must be whole (as high for its width
  /// as `shape` says), clear of the tab bar and of the raised tab of the screen, and show a text that nothing covers.
  void ExpectEndClearsTabBar(const std::string& group, int tiles, Vec2 shape) {
    // The finger travels from 0.82 to 0.6 in each drag, 2.64 screen heights over all twelve. If a
    // list grows far beyond that, raise the count, or its last tiles may stay out of reach.
    for (int drag = 0; drag < 12; ++drag) {
      Play("press 0.5 0.82\nmove 0.5 0.75\nmove 0.5 0.7\nmove 0.5 0.6\nrelease\nwait 0.3");
    }
    // The pause lets the list come to rest. All the checks below use this one reading, so tiles,
    // tabs and texts are compared at the same moment.
    const Json screen = Play("wait 2\nscreen");
    const auto bounds = [](const Json& shown) {
      const Json& rect = shown["rect"];
      const double x = *rect.At(0).AsDouble();
      const double y = *rect.At(1).AsDouble();
      return std::array{x, y, x + *rect.At(2).AsDouble(), y + *rect.At(3).AsDouble()};
    };
    // Heights count downwards from 0 at the top, so 1 is the bottom edge. If no target ends in
    // "Tab", the value stays at 1 and the assertion after the loop ends the helper.
    double barTop = 1;
    double barHeight = 0;
    for (const Json& target : screen["targets"].Items()) {
      if (!target["name"].AsString()->ends_with("Tab")) continue;
      barTop = std::min(barTop, bounds(target)[1]);
      barHeight = bounds(target)[3] - barTop;
    }
    ASSERT_LT(barTop, 1) << "no tab bar";
    // The tab of the screen and its badge stand this far above the bar.
    const double raisedTop = barTop - 0.35 * barHeight;
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::sscanf(GetParam(), "%dx%d", &width, &height), 2);
    int found = 0;
    for (const Json& target : screen["targets"].Items()) {
      const std::string name = *target["name"].AsString();
      if (name.find(group) == std::string::npos) continue;
      ++found;
      const auto tile = bounds(target);
      EXPECT_LT(tile[3], raisedTop) << name << " runs under the tab bar";
      // Rects are fractions of each axis, so both sides are turned into pixels before they are
      // compared. A shop tile of 226 by 356 has the shape 1.575: at 540x960, one that is 0.4 wide
      // (216 pixels) must be about 340 pixels high, or 0.354 of the screen.
      const double pixelShape = (tile[3] - tile[1]) * height / ((tile[2] - tile[0]) * width);
      EXPECT_NEAR(pixelShape, shape.y / shape.x, 0.02) << name << " is cut off";
      // One text that lies wholly inside the tile is enough; others may reach past its edges.
      const bool labelled = std::ranges::any_of(screen["texts"].Items(), [&](const Json& text) {
        const auto label = bounds(text);
        return label[0] >= tile[0] && label[2] <= tile[2] && label[1] >= tile[1] && label[3] <= tile[3];
      });
      EXPECT_TRUE(labelled) << name << " shows no whole text";
    }
    // Without the count, a group that matched no tile would pass, as the loop would have checked
    // nothing. The match is case-sensitive, so "GLOVES" doesn't count GlovesGroupButton.
    EXPECT_EQ(found, tiles) << "tiles of " << group << " in reach";
  }
  /// Looks at a sequence as it plays.
  void Watch(const std::string& name, std::initializer_list<double> pauses) {
    // The pauses add up. After a tap that waits 0.3, the pauses 0.5, 1 and 1.5 give pictures 0.8,
    // 1.8 and 3.3 after the tap, numbered from 1.
    int step = 0;
    for (const double pause : pauses) {
      Play(fmt::format("wait {}", pause));
      Look(fmt::format("{}-{}", name, ++step));
    }
  }
};

TEST_P(ShopScreens, Characters) {
  Open({.coins = 5000,
        .gems = 49,
        .exp = kExpOfLevel7,
        .cards = {{"CHARACTER_FROG", 6}, {"CHARACTER_DUVIR", 14}},
        .itemLevels = {{"CHARACTER_FOX", 6}, {"CHARACTER_DUVIR", 2}}});
  // The item is marked before the tab is opened, so that the Gloves group is looked at with one
  // such item in it.
  ShopDataManager::Instance()->TryGetItem("GLOVES_BOXING")->ComingSoon = true;
  Tap("CharactersTab", 1);
  Look("characters");
  for (const char* group : {"Gear", "Headwear", "Eyewear", "Backpacks", "Gloves"}) {
    Tap(fmt::format("{}GroupButton", group), 1);
    Look(fmt::format("characters-{}", group));
  }
  // This relies on Gloves being the last group that the loop opened. The tap on
  // CharactersGroupButton then goes back to the characters for the steps below.
  ExpectEndClearsTabBar("GLOVES", 4, Scenes::kItemTileSize);
  Look("characters-end");
  Tap("CharactersGroupButton", 1);
  Tap("CHARACTER_FOX", 1);
  Look("info-top-level");
  Tap("ItemCloseButton");
  Tap("CHARACTER_DUVIR", 1);
  Look("info-worn");
  Tap("Stage2");
  Look("info-stage-locked");
  Tap("ItemCloseButton");
  Tap("CHARACTER_UNICORN", 1);
  Look("info-for-gems");
  Tap("ItemPurchaseButton", 1);
  Look("not-enough-gems");
  Tap("NotEnoughCloseButton");
  Tap("ItemCloseButton");

  Tap("CHARACTER_FROG", 1);
  Look("info-upgradable");
  // The wait is kept short here, since the default of 0.6 would let more of the sequence pass
  // before Watch takes its first picture.
  Tap("ItemUpgradeButton", 0.3);
  Watch("upgrade", {0.5, 1, 1.5, 2, 3});
  Play("wait 3");
  Look("info-upgraded");
  Tap("ItemCloseButton");
  Tap("CHARACTER_DUVIR", 1);
  Tap("ItemUpgradeButton", 0.3);
  Watch("stage-upgrade", {1, 1.5, 1.5});
  Play("wait 5");
  Tap("ItemCloseButton");

  Tap("HeadwearGroupButton", 1);
  Tap("CLOTHING_HAT_VIKING", 1);
  Look("info-reward-item");
  Tap("CLOTHING_HAT_SQUIGLE", 1);
  Look("info-for-coins");
  Tap("ItemPurchaseButton", 0.2);
  Watch("purchase", {0.8, 1.5, 2});
  Play("wait 2");
  Look("purchased");

  // This changes the account at the backend while the game runs, so the game must load it again
  // before it can refuse the purchase for want of coins.
  Console().Arrange({.coins = 10});
  Tap("WheelTab", 1.5);  // which loads the account again
  Tap("CharactersTab", 1);
  Tap("GlovesGroupButton", 1);
  Tap("GLOVES_MITTENS", 1);
  Tap("ItemPurchaseButton", 1);
  Look("not-enough-coins");
  Tap("NotEnoughCloseButton");
}

TEST_P(ShopScreens, Shop) {
  Open({.gems = 1000, .lives = 1});
  Tap("CharactersTab", 1);
  Tap("CHARACTER_PENGUIN", 1);
  Look("unlock-notice");
  Tap("ShopTab", 1);
  Look("shop");
  TapCentre("DAILY DEALS info");
  Look("shop-info");
  Play("tap .5 .5\nwait 1");
  Tap("BuyGemsButton", 1.5);
  Look("shop-gems");
  Tap("BuyCoinsButton", 1.5);
  Look("shop-coins");
  Tap("BuyLivesButton", 1.5);
  Look("shop-lives");
  // The lives must stay the last section of the list for this to hold, as the helper drags to the
  // very end and wants all three tiles in reach there.
  ExpectEndClearsTabBar("LIVES_", 3, {226, 356});  // the shop's tiles

  Tap("LIVES_REFILL", 1);
  Look("confirm-lives");
  Tap("ConfirmationCloseButton");
  Tap("LIVES_UNLIMITED", 1);
  Look("confirm-unlimited");
  Tap("ConfirmationCloseButton");
  Tap("LIVES_VIDEO", 1);
  Look("confirm-video-lives");
  // The ad is closed before its end and so gives no life.
  Tap("PurchaseButton", 2);
  Look("house-ad");
  Tap("AdCloseButton", 1);

  Tap("BuyGemsButton", 1.5);
  Tap("GEMS_PACK_2", 1);
  Look("store-sheet");
  Tap("StoreBuyButton", 0.3);
  Watch("gems-fly-in", {0.5, 1});
  Play("wait 3");

  Tap("BuyCoinsButton", 1.5);
  Tap("COINS_PACK_2", 1);
  Look("confirm-coins");
  Tap("PurchaseButton", 0.2);
  Watch("coins-fly-in", {0.4, 0.8, 1.2, 1.6});
  Play("wait 4");

  Tap("ShopTab", 1);
  Tap("FreeGift", 1);
  Look("confirm-free-gift");
  Tap("ConfirmationCloseButton");
  Tap("PRESENT_3", 1);
  Look("confirm-present");
  Tap("PurchaseButton", 0.3);
  Watch("present", {0.5, 1.5});
  // How many taps a present takes depends on what it holds, so the loop goes on until the tap area
  // is gone. The limit of 12 keeps a present that never opens from looping forever.
  for (int taps = 0; taps < 12 && CanTap("PresentTapArea"); ++taps) {
    Tap("PresentTapArea", 0.8);
    Look(fmt::format("present-reveal-{}", taps + 1));
  }
  Play("wait 2");
  Look("present-open");
  Tap("RewardCloseButton", 1);

  Tap("BuyLivesButton", 1.5);
  Tap("LIVES_REFILL", 1);
  // The refill fills the lives up, which is why the same video tile now brings up a notice in
  // place of the confirmation.
  Tap("PurchaseButton", 5);
  Tap("LIVES_VIDEO", 0.5);
  Look("max-lives");

  Console().Arrange({.gems = 3});
  Tap("ShopTab", 1.5);
  Tap("PRESENT_1", 1);
  Tap("PurchaseButton", 1);
  Look("refused-for-gems");
}

TEST_P(ShopScreens, Wheel) {
  Open({.coins = 10'000, .wheelTickets = 1});
  // The prize has to be set before the spin, as the step further down waits for the name of this
  // very item.
  Console().Configure({.sandbox = true, .wheelPrize = "CLOTHING_HAT_VIKING"});
  Tap("WheelTab", 1.5);
  Look("wheel-ticket");
  Tap("FreeSpinButton", 0.5);
  Watch("wheel-spin", {1, 2});
  Play("until text \"Viking Helmet\" 10\nwait 1");
  Look("wheel-prize");
  Tap("PrizeSelectButton", 2);
  Look("wheel-coins");

  Console().Configure({.sandbox = true, .wheelPrize = "COINS_WON"});
  Tap("SpinButton", 7.5);
  Watch("wheel-coin-prize", {0.3, 1, 2});
  Play("wait 3");

  Console().Arrange({.coins = 10});
  Tap("MountainsTab", 1);
  Tap("WheelTab", 1.5);
  Look("wheel-too-few-coins");

  // The account is changed at the backend, then the wheel is left and entered again so that it
  // loads the new ticket.
  Console().Arrange({.wheelTickets = 1});
  Tap("MountainsTab", 1);
  Tap("WheelTab", 1.5);
  ExpectError("out of order");
  Play("network down");
  // With the network down no real reply can come first. The wait of 0 lets the empty reply be
  // handed over while the spin is still waiting for one.
  Tap("FreeSpinButton", 0);
  FortuneWheel::FortuneWheelController::Instance()->HandleWheelResponse(Services::BackendResponse(Json::Object{}));
  Play("wait 12");
  Look("wheel-out-of-order");
}

// Hidden, the rider's stage draws nothing, so its picture goes; it is drawn again as the screen comes back.
TEST_P(ShopScreens, AHiddenStageLetsGoOfItsPicture) {
  Open({});
  // The texture is looked up anew on each call, because the camera may hold another one after the
  // stage was hidden.
  const auto stagePixels = [] {
    const auto& texture = Characters::CharactersController::Instance()->ShopCamera().targetTexture;
    return texture->Width() * texture->Height();
  };
  Tap("CharactersTab", 1);
  const int shown = stagePixels();
  // This rules out a stage that is a single pixel all along, which would meet both of the checks
  // below.
  EXPECT_GT(shown, 10'000);
  Tap("WheelTab", 1);
  EXPECT_EQ(stagePixels(), 1);
  Tap("CharactersTab", 1);
  EXPECT_EQ(stagePixels(), shown);
}

TEST_P(ShopScreens, InARun) {
  Open({});
  Play("play LEVEL_FRESHSNOW_1_DLC\nride\nuntil scene Run 1\nwait 6");
  Look("run-end");
  // The popups are opened through their controllers, as the run offers no shop button to tap. They
  // are the same ones as in the menu, here laid over another scene.
  ChestPopup::ChestPopupController::Instance()->Display({.coinsWon = 150, .gemsWon = 5}, false);
  Play("wait 1.5");
  Look("run-reward");
  for (int taps = 0; taps < 6 && CanTap("PresentTapArea"); ++taps) Tap("PresentTapArea", 1);
  Look("run-reward-open");
  Tap("RewardCloseButton", 1);
  PurchaseConfirmationPopup::Instance()->Display(
      {.Message = "Watch a short video and\nreceive +1 life?", .Icon = Hub().Portrait("LIVES"), .ButtonText = "Watch"});
  Play("wait 1");
  Look("run-confirm");
  Tap("ConfirmationCloseButton", 1);
  Menu::NotEnoughPopup::Instance()->DisplayForGems();
  Play("wait 1");
  Look("run-not-enough");
  Tap("NotEnoughCloseButton", 1);
}

// The names go through std::string because comparing two char pointers with == would compare
// addresses. Any size but the first is named "Tall", so a third one needs a name of its own: gtest
// refuses duplicates.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreens, ::testing::Values("540x960", "1080x2340"),
                         [](const auto& size) { return std::string(size.param) == "540x960" ? "Small" : "Tall"; });

}  // namespace
}  // namespace Pelmar::Testing
