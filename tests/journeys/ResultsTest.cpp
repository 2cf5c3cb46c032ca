/*
 * Plays runs against the test backend and checks what follows them: the end screen with its tabs
 * and lives, the overlay that hands out the rewards, and the state that is stored in the end.
 * Arrive prepares the profile, Win and Lose carry a run to the end screen, and CollectRewards taps
 * through the overlay that comes with the menu. Many tests close with ExpectShownIsStored, where a
 * reward that was lost or counted twice would show. Others disturb the way in between, with a
 * failing network, a login or a screen that is destroyed.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/assets/Image.h"
#include "engine/host/Application.h"
#include "engine/rx/Broker.h"
#include "game/character/CharacterSetupScript.h"
#include "game/levels/LevelDescriptor.h"
#include "game/menu/endscreen/EndScreenController.h"
#include "game/menu/endscreen/EndScreenLivesBox.h"
#include "game/menu/endscreen/EndScreenView.h"
#include "game/menu/levelcompleted/LevelCompletedController.h"
#include "game/menu/levelcompleted/LevelCompletedView.h"
#include "game/menu/map/MapController.h"
#include "game/run/GameEngine.h"
#include "game/shell/flows/Messages.h"
#include "game/shop/screen/ShopController.h"
#include "game/state/PelmarLevel.h"
#include "game/state/StateHolder.h"
#include "game/store/ShopDataManager.h"
#include "journeys/Journey.h"
#include "protocol/TestLogin.h"
#include "services/ads/HouseAd.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"
#include "services/share/PicturesFolder.h"

namespace Pelmar::Testing {
namespace {

namespace fs = std::filesystem;
using EndScreen::EndScreenController;
using LevelCompleted::LevelCompletedController;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Snow(3) gives LEVEL_FRESHSNOW_3_DLC.
std::string Snow(int number) { return fmt::format("LEVEL_FRESHSNOW_{}_DLC", number); }

class AfterARun : public Journey {
 protected:
  /// A veteran, changed as given.
  void Arrive(const Backend::Arrangement& arrangement = {}, const std::string& options = "--account veteran") {
    Start(options);
    // The backend is changed after Start, which has to set up the connection first, and before the
    // wait for the menu.
    Services::BackendConsole(World::Get<Services::BackendConnection>()).Arrange(arrangement);
    Play("until scene Menu \n wait 1");
  }

  void Tap(const std::string& object, double wait = 0.6) { Play(fmt::format("tap object {}\nwait {}", object, wait)); }
  void AwaitEndScreen() { Play("until text CONTINUE \n wait 0.5"); }

  void Win(const std::string& level) {
    // A ride without a star is no win, and the test would go on to check the wrong screen.
    ASSERT_GT(Play("play " + level + "\n ride")["stars"].AsInt(), 0);
    AwaitEndScreen();
  }

  /// Of the level that waits for its tap.
  void Lose(DisplayOptions options = DisplayOptions::None) {
    // Steering sets the waiting run going. It is then ended by hand at a distance of 10, so no
    // real crash is needed.
    Play("steer 10");
    GameEngine::Instance()->EndRun({.Distance = 10, .Duration = 2000}, options);
    AwaitEndScreen();
  }

  /// The wins take turns at the modes, and the second has the gift.
  void WinUpToTheGift() {
    Win(Snow(3));
    Play("menu");
    Win(Snow(3));
  }

  /// Taps through the overlay, and returns each step's title.
  std::vector<std::string> CollectRewards() {
    std::vector<std::string> titles;
    Play("until text \"TAP TO CONTINUE\"");
    // The reference is used until the overlay has closed, so the controller must outlive its last
    // step.
    const LevelCompletedController& overlay = *LevelCompletedController::Instance();
    while (overlay.IsShown()) {
      // A step with none of these titles adds nothing to the list, so a comparison of the result
      // can't notice it.
      for (const char* title : {"NEW HIGHSCORE!", "YOUR REWARD!", "STAR BONUS!", "LEVEL UNLOCKED!"}) {
        if (Shows(title)) titles.emplace_back(title);
      }
      ExpectTextsFit();
      Play("tap 0.5 0.5 \n tap 0.5 0.5");  // the second one must not skip a step
      // The view takes touches again once the next step is ready. After the last step it never
      // does, so the closing of the overlay ends the wait as well.
      GetDriver().RunUntil([&] { return overlay.view->IsTouchable() || !overlay.IsShown(); }, "the next step");
      Play("wait 0.1");
    }
    return titles;
  }

  std::vector<std::string> Targets() {
    std::vector<std::string> names;
    const Json screen = Play("screen");
    for (const Json& target : screen["targets"].Items()) names.push_back(target["name"].AsString().value());
    return names;
  }

  void ExpectTextsFit() {
    const Json screen = Play("screen");
    for (const Json& text : screen["texts"].Items())
      EXPECT_FALSE(text["overflows"].AsBool().value()) << text["text"].AsString().value();
  }

  // The button of the open tab is the one that can't be pressed. Gives the first such button's
  // name, or an empty string if all four can be pressed.
  static std::string OpenTab() {
    const EndScreen::EndScreenView& view = *EndScreenController::Instance()->endScreenView;
    for (const auto& tab : {view.friendsButton, view.globalButton, view.rewardButton, view.objectivesButton}) {
      if (!tab->interactable) return tab->Object().name;
    }
    return {};
  }

  static std::string LivesLabel() { return EndScreenController::Instance()->livesContainer->livesAmount->text; }
};

TEST_F(AfterARun, ByTouchAloneAWinLeadsToTheNextLevel) {
  // These options name no veteran account, so the second level is still closed and its start is
  // refused below.
  Arrive(
      {},
      "--pref OnboardStage1=1 --pref OnboardStage2=1 --pref OnboardStage3=1 --pref OnboardStage4=1 --pref Tutorial=0");
  // Declared before the bag, so that the subscription ends before the counter it refers to.
  int hidings = 0;
  Bag listening;
  Broker::Receive<LevelCompletedHidingMessage>().Subscribe(listening, [&] { ++hidings; });
  Refused("play " + Snow(2));

  Tap(Snow(1));
  const int stars = Play("tap object PlayButton \n until scene Run \n wait 1 \n ride")["stars"].AsInt().value();
  AwaitEndScreen();
  EXPECT_EQ(EndScreenController::Instance()->endScreenView->GetModel().Stars, stars);
  EXPECT_EQ(LivesLabel(), "5") << "the first level is free";
  ExpectTextsFit();
  Tap("ContinueButton");
  EXPECT_THAT(CollectRewards(), ElementsAre("NEW HIGHSCORE!", "YOUR REWARD!", "STAR BONUS!", "LEVEL UNLOCKED!"));
  EXPECT_EQ(hidings, 1);
  // The card shown in the overlay must be stored once: 2 would mean that it was paid twice.
  EXPECT_EQ(ExpectShownIsStored()["items"]["GEAR_SNOWBOARD_BASIC"]["cards"].AsInt(), 1);

  Tap(Snow(2));
  Play("tap object PlayButton \n until scene Run");
  EXPECT_EQ(Hub().LoadedLevel()->ShortCode, Snow(2));
  ExpectShownIsStored();
}

TEST_F(AfterARun, ALostReplayKeepsTheStarsAndTheRewardsOfTheWin) {
  Arrive();
  Win(Snow(4));
  EXPECT_EQ(LivesLabel(), "5");
  // The end screen opens with the lives from before the run, and takes off the spent one within
  // these two seconds.
  Play("wait 2");
  EXPECT_EQ(LivesLabel(), "4");

  Play("tap object ReplayButton \n wait 1 \n until scene Run \n wait 1");
  EXPECT_EQ(Play("ride 5")["result"].AsString(), "Fail");
  AwaitEndScreen();
  EXPECT_TRUE(Shows("TRY AGAIN!"));
  EXPECT_EQ(OpenTab(), "ObjectivesTab");
  const EndScreen::EndScreenModel& shown = EndScreenController::Instance()->endScreenView->GetModel();
  // The stars of this lost run are 0, while the badge keeps the stars of the earlier win.
  EXPECT_EQ(shown.Stars, 0);
  EXPECT_GT(shown.LevelBadge.StartsNumber, 0);

  Tap("ContinueButton");
  // The replay began straight from the end screen, so the win's rewards were still waiting. The
  // lost run must not have replaced them.
  EXPECT_THAT(CollectRewards(), ElementsAre("NEW HIGHSCORE!", "YOUR REWARD!", "STAR BONUS!"));
  // Two runs were played from five lives, which leaves 3.
  EXPECT_EQ(ExpectShownIsStored()["lives"].AsInt(), 3);
}

TEST_F(AfterARun, TheLastLivesAreRefilledByVideos) {
  Arrive({.lives = 1});
  // The rider lets go early, and the last life goes in a crash.
  EXPECT_EQ(Play("play " + Snow(3) + "\n ride 5")["result"].AsString(), "Fail");
  AwaitEndScreen();
  EXPECT_TRUE(Shows("ALMOST OUT OF LIVES  (0/5)"));
  Tap("ConfirmationCloseButton");
  EXPECT_EQ(OpenTab(), "FriendsTab");
  EXPECT_THAT(Targets(), Not(Contains("ReplayButton")));

  Tap("NoLivesReplayButton");
  Tap("PurchaseButton", 1);
  // The first video is closed after one second and pays nothing. The second is left alone for
  // eight seconds and pays one life.
  Tap("AdCloseButton", 2);
  EXPECT_EQ(ExpectShownIsStored()["lives"].AsInt(), 0) << "a video that is cut short gives nothing";
  Tap("NoLivesReplayButton");
  Tap("PurchaseButton", 8);
  EXPECT_EQ(LivesLabel(), "1");

  Play("tap object ReplayButton \n wait 1 \n until scene Run \n wait 1");
  Lose();
  Tap("PurchaseButton", 10);
  EXPECT_EQ(LivesLabel(), "2");
  Play("menu");
  EXPECT_EQ(ExpectShownIsStored()["lives"].AsInt(), 2);
}

TEST_F(AfterARun, ThePlusLeadsToTheShopsLivesOnceAndTheRewardsStillArrive) {
  Arrive();
  Win(Snow(3));
  // The question is opened and closed twice before it is accepted. If a closed one still listened,
  // the purchase would lead to the menu more than once, and the count of menus below would exceed
  // 1.
  for (int i = 0; i < 2; ++i) {
    Tap("AddLivesButton");
    Tap("NotEnoughCloseButton");
  }
  int menus = 0;
  Bag listening;
  Broker::Receive<MenuSceneStartingMessage>().Subscribe(listening, [&] { ++menus; });
  Tap("AddLivesButton");
  Tap("NotEnoughBuyButton");
  // The way to the shop passes through the menu, so the overlay with the win's rewards comes first
  // and has to be tapped away before the shop can be used.
  CollectRewards();
  EXPECT_EQ(menus, 1);
  EXPECT_TRUE(Shop::ShopController::Instance()->IsVisible());
  Tap("LIVES_REFILL");
  Tap("PurchaseButton", 6);
  EXPECT_EQ(ExpectShownIsStored()["lives"].AsInt(), 5);
}

TEST_F(AfterARun, ALevelUpLiftsTheNextMountainsLock) {
  const std::string beach = "LEVEL_SUNBEACH_1_DLC";
  // The player stands just short of the next level, so that a single win lifts it. With
  // allLevelsOpen left on, the beach would not be refused at first.
  Backend::Arrangement almostThere{.exp = 99, .allLevelsOpen = false};
  for (int i = 3; i <= 8; ++i) almostThere.stars[Snow(i)] = 1;
  Arrive(almostThere);
  Refused("play " + beach);

  Win(Snow(1));
  Tap("ContinueButton");
  EXPECT_THAT(CollectRewards(), Contains("LEVEL UNLOCKED!"));
  EXPECT_EQ(ExpectShownIsStored()["level"].AsInt(), 3);
  Tap(beach);
  Play("tap object PlayButton \n until scene Run");
}

TEST_F(AfterARun, WinsOpenTheGlobalBoardTheGiftAndTheFriends) {
  Arrive();
  Win(Snow(3));
  EXPECT_EQ(OpenTab(), "GlobalTab");
  EXPECT_TRUE(Shows(Player().Name.Value()));
  Tap("ObjectivesTab");
  // The player's name stands on the global board but not among the objectives, so this shows that
  // the tab's content has changed and not just its button.
  EXPECT_FALSE(Shows(Player().Name.Value()));
  Play("menu");
  ExpectShownIsStored();

  Win(Snow(3));
  EXPECT_EQ(OpenTab(), "GiftTab");
  EXPECT_FALSE(Shows("OBJECTIVES"));
  // Taken before the videos, as the measure for the coins of the gift.
  const Json before = ExpectShownIsStored();
  // A video closed after a second earns no gift, and neither does one that fails to show. The
  // fault is cleared before the third try, which then runs to its end.
  Tap("EarnButton", 1);
  Tap("AdCloseButton", 1);
  EXPECT_THAT(Targets(), Not(Contains("OpenGiftButton")));
  World::Get<Services::HouseAd>().fault = Services::HouseAd::Fault::FailsToShow;
  Tap("EarnButton", 1);
  World::Get<Services::HouseAd>().fault = {};
  Play("wait 1");
  Tap("EarnButton", 6);
  // The gift that was earned must still be there after a look at another tab.
  Tap("FriendsTab");
  Tap("GiftTab");
  Tap("OpenGiftButton");
  Play("menu");
  // Checks that the coins have grown, not by how much.
  EXPECT_GT(ExpectShownIsStored()["coins"].AsInt(), before["coins"].AsInt());

  Win(Snow(3));
  EXPECT_EQ(OpenTab(), "FriendsTab");
  EXPECT_TRUE(Shows("CONNECT"));
  Play("menu");
  ExpectShownIsStored();
}

TEST_F(AfterARun, AGiftCanBeOpenedAgainAfterAnErrorAndIsPaidEvenIfTheScreenGoes) {
  Arrive();
  WinUpToTheGift();
  const int coins = Player().Coins.Value();
  Tap("EarnButton", 6);
  // Has to stand before the step that causes the error.
  ExpectError("No connection");
  // The opening must give up while the network is down, and leave the gift ready to be opened
  // again.
  Play("network down \n tap object OpenGiftButton \n wait 12 \n network up \n wait 5");

  Play("network lossy \n tap object OpenGiftButton");
  // The screen goes while the request is still under way, so the payment must not depend on the
  // screen being there for the reply.
  Destroy(EndScreenController::Instance()->Object());
  Play("wait 0.05 \n network up \n wait 10");
  EXPECT_FALSE(Shows("TAP TO OPEN"));
  EXPECT_GT(ExpectShownIsStored()["coins"].AsInt(), coins);
}

TEST_F(AfterARun, AWinWithoutANetworkShowsItsStarsAndIsPaidWhenItComesBack) {
  Arrive();
  // The run begins with a network and ends without one, so the end screen has to fill itself from
  // the run's own result.
  const int stars = Play("play " + Snow(4) + "\n network down \n ride")["stars"].AsInt().value();
  ASSERT_GT(stars, 0);
  AwaitEndScreen();
  const EndScreen::EndScreenModel& shown = EndScreenController::Instance()->endScreenView->GetModel();
  EXPECT_EQ(shown.Stars, stars);
  EXPECT_EQ(shown.LevelBadge.StartsNumber, stars);
  EXPECT_FALSE(Shows("TRY AGAIN!"));
  EXPECT_EQ(OpenTab(), "ObjectivesTab");
  // The spent life is taken off when the backend has answered, so the label stays at 5 until the
  // network is back.
  EXPECT_EQ(LivesLabel(), "5");
  Play("network up \n wait 15");
  EXPECT_EQ(LivesLabel(), "4");
  Play("menu");
  EXPECT_EQ(ExpectShownIsStored()["stars"][Snow(4)].AsInt(), stars);
}

TEST_F(AfterARun, CardsWonBeforeTheCatalogueIsLoadedCountOnce) {
  Arrive();
  Play("play " + Snow(6));
  // Emptied in the middle of the run, so the reward arrives before the catalogue can describe it.
  ShopDataManager::Instance()->ClearCache();
  Play("ride \n until text CONTINUE \n wait 0.5 \n tap object ContinueButton \n until text \"TAP TO CONTINUE\"");
  EXPECT_TRUE(LevelCompletedController::Instance()->view->GetModel().PathReward->Badge.IsNew);
  Play("menu");
  // Three cards are one payment of the reward; six would mean that it was added both with the run
  // and with the catalogue.
  EXPECT_EQ(ExpectShownIsStored()["items"]["CLOTHING_HAT_SQUIGLE"]["cards"].AsInt(), 3);
}

TEST_F(AfterARun, TwoPathRewardsThatWaitTogetherAreBothPaid) {
  Arrive();
  Win(Snow(6));
  // Off again before the map has had time to show the first.
  Tap("ContinueButton", 0);
  // Waits just until the map is visible. A longer fixed wait would give the overlay time to open
  // for the first run.
  GetDriver().RunUntil([] { return Map::MapController::Instance() && Map::MapController::Instance()->IsVisible(); },
                       "the map");
  // Starts the level directly, as a tap on the map might come too late.
  Hub().StartLevel(Snow(4));
  Play("wait 1 \n until scene Run \n wait 1 \n ride \n until text CONTINUE \n wait 0.5 \n tap object ContinueButton");
  const auto& runs = StateHolder::Instance()->PendingEndRewards.Runs;
  ASSERT_EQ(runs.size(), 2u);
  // The second run must carry a path reward as well, or the test would prove nothing about two of
  // them.
  ASSERT_GT(runs[1].Rewards.pathReward.quantity, 0);
  Play("until text \"TAP TO CONTINUE\"");
  EXPECT_EQ(LevelCompletedController::Instance()->view->GetModel().PathReward->Badge.Quantity, "x3");
  Play("menu");
  ExpectShownIsStored();
}

TEST_F(AfterARun, ALoginOnTheEndScreenDoesNotDoubleTheRewards) {
  Arrive();
  Win(Snow(4));
  // Named before the login, so that the watch on the log covers it from the start.
  ExpectNotLogged(std::string(Protocol::kTestProfiles[0].id));
  Tap("FriendsTab");
  Tap("ConnectButton");
  // The login falls between the win and the overlay that pays it out. Rewards counted a second
  // time would show in the closing comparison with the backend.
  Tap("Profile1001", 2);
  EXPECT_TRUE(Shows(std::string(Protocol::kTestProfiles[0].name)));
  Tap("GlobalTab", 2);
  EXPECT_TRUE(Shows("Me"));
  Tap("ContinueButton");
  EXPECT_THAT(CollectRewards(), Contains("STAR BONUS!"));
  ExpectShownIsStored();
}

TEST_F(AfterARun, AnUnknownModeHasTheUsualTabs) {
  Arrive();
  Play("play " + Snow(3));
  // Shows the end screen by hand with a mode that has no name, in place of ending a run. It must
  // fall back to the friends' tab and still offer the other two.
  EndScreenController::Instance()->Display({.mode = static_cast<EndScreenMode>(9)}, DisplayOptions::None);
  AwaitEndScreen();
  EXPECT_EQ(OpenTab(), "FriendsTab");
  EXPECT_THAT(Targets(), ::testing::IsSupersetOf({"GlobalTab", "ObjectivesTab"}));
}

TEST_F(AfterARun, AnUnknownLevelSkipsItsStepAndTheRestIsPaidOnce) {
  Arrive();
  const int exp = Player().Exp.Value();
  // The waiting rewards hold 5 XP, 7 coins and two level names that don't exist. The step for the
  // unlocked level has nothing to show and is left out, so the star bonus is the one title.
  StateHolder::Instance()->PendingEndRewards =
      Core::PendingEndRewards::Of("LEVEL_NOWHERE", {{{.gainedXP = 5}, {}, "LEVEL_ELSEWHERE", 7}});
  Hub().SwitchToMenuMode();
  EXPECT_THAT(CollectRewards(), ElementsAre("STAR BONUS!"));
  // The menu is entered a second time with the rewards already paid. The exact sums below, 5 XP
  // more and 7 coins above 10'000, would be exceeded if they were paid again.
  Hub().SwitchToMenuMode();
  Play("wait 1 \n menu");
  EXPECT_EQ(Player().Exp.Value(), exp + 5);
  EXPECT_EQ(Player().Coins.Value(), 10'007);
}

TEST_F(AfterARun, AReplyThatComesWhenTheMapIsUpIsStillShown) {
  Arrive();
  StateHolder& hub = *StateHolder::Instance();
  // The level is loaded through the hub, and the subscription lasts as long as the hub does.
  hub.LoadLevel("LEVEL_FRESHSNOW_ENDLESS_DLC").Subscribe(hub.UntilDestroyed(), [] {});
  Play("wait 2");
  // One metre more than the first star asks for, so the run earns it whatever the level's numbers
  // are.
  const int metres = hub.LoadedLevel()->Descriptor->Star1() + 1;
  // Ended on the hub itself, without the end screen in between, so the reply finds the map already
  // up.
  hub.EndRun("SEGMENT_default", {LevelResultType::Success, metres, metres, 60'000, true});
  EXPECT_THAT(CollectRewards(), Contains("NEW HIGHSCORE!"));
  const Json player = Play("player");
  EXPECT_EQ(player["shown"]["exp"].AsInt(), player["stored"]["exp"].AsInt());
  EXPECT_EQ(player["shown"]["coins"].AsInt(), player["stored"]["coins"].AsInt());
}

TEST_F(AfterARun, TheOnboardingLeavesOnlyContinue) {
  Arrive();
  Play("play " + Snow(1));
  // All options are asked for, yet the first level must still offer nothing but Continue.
  Lose(DisplayOptions::All);
  EXPECT_THAT(Targets(), UnorderedElementsAre("ContinueButton"));
  EXPECT_EQ(OpenTab(), "ObjectivesTab");
  ExpectTextsFit();
}

TEST_F(AfterARun, TheRiderWearsThePlayersThingsAndCanTakeThemOff) {
  Arrive({.cards = {{"CLOTHING_HAT_VIKING", 1}}});
  Player().SetEquippedAccessory(Constants::HatSlot, "CLOTHING_HAT_VIKING");
  Player().SetGear("GEAR_SNOWBOARD_BASIC");
  Player().SetLastPlayedCharacter("CHARACTER_FROG");
  Win(Snow(1));
  EndScreen::EndScreenCharacterPreview& preview = *EndScreenController::Instance()->characterPreview;
  // The same character is looked at after Unequip and Equip, so the preview has to change its
  // clothes in place and not build a new one.
  const CharacterSetupScript& rider = *preview.Character();
  EXPECT_EQ(rider.characterShortcode, "CHARACTER_FROG");
  EXPECT_TRUE(rider.Object().FindDeep("Board")->ActiveInHierarchy());
  EXPECT_EQ(rider.HeadwearSlot->Children().size(), 1u);

  preview.Unequip();
  // The hat leaves its slot a moment after Unequip. Putting it on again shows at once, so no wait
  // follows Equip.
  Play("wait 0.1");
  EXPECT_TRUE(rider.HeadwearSlot->Children().empty());
  preview.Equip();
  EXPECT_EQ(rider.HeadwearSlot->Children().size(), 1u);
  EXPECT_TRUE(rider.Object().FindDeep("Board")->ActiveInHierarchy());
}

TEST_F(AfterARun, ARiderThatIsNoLongerSoldLeavesTheStageEmpty) {
  Arrive();
  Play("play " + Snow(3) + "\n steer 10");
  // Changed while the run is on, so the rider on the slope exists and it is the end screen that
  // finds none for this code.
  Player().SetLastPlayedCharacter("CHARACTER_WITHDRAWN");
  GameEngine::Instance()->EndRun({.Distance = 10, .Duration = 2000}, DisplayOptions::None);
  AwaitEndScreen();
  EXPECT_FALSE(EndScreenController::Instance()->characterPreview->Character());
  ExpectTextsFit();
  Play("menu");
  // The map's badge for the character must cope with the unknown code too, by staying hidden.
  EXPECT_FALSE(Map::MapController::Instance()->characterBadgeView->Object().ActiveSelf());
  ExpectShownIsStored();
}

TEST_F(AfterARun, SharingSavesAGifOfTheRiderMoving) {
  Arrive();
  Win(Snow(1));
  const Folders& folders = World::Get<Application>().folders;
  const fs::path recording = folders.cache / "pelmar-ridge.gif";
  auto& sharing = World::Get<Services::PicturesFolder>();

  Tap("ShareButton", 0.2);
  // Comes 0.2 seconds after the first tap, while that gif is still being made, and must not start
  // a second one. That is why one file is expected in the folder.
  Tap("ShareButton", 1.5);
  const fs::path gif = folders.pictures / "pelmar-ridge-1.gif";
  EXPECT_TRUE(Shows(gif.parent_path().string()));
  EXPECT_TRUE(Shows(gif.filename().string()));
  EXPECT_EQ(std::distance(fs::directory_iterator(folders.pictures), {}), 1);
  EXPECT_FALSE(fs::exists(recording));

  // Only the rider moves on its stage.
  const std::string decode =
      fmt::format("ffmpeg -v error -i '{}' '{}/frame%d.png'", gif.string(), DataFolder().string());
  // ffmpeg writes the frames as frame1.png, frame2.png and so on, which is why the loop below
  // counts from 1.
  ASSERT_EQ(std::system(decode.c_str()), 0);
  // Equal pictures fall together in the set, so its size is the number of different poses. At
  // least 10 of the 12 frames must differ.
  std::set<std::vector<std::uint8_t>> poses;
  for (int frame = 1; frame <= 12; ++frame) {
    poses.insert(Image::Load(DataFolder() / fmt::format("frame{}.png", frame)).pixels);
  }
  EXPECT_GE(poses.size(), 10u);

  Tap("ShareButton", 1.5);
  EXPECT_TRUE(fs::exists(folders.pictures / "pelmar-ridge-2.gif"));
  sharing.fault = Services::PicturesFolder::Fault::Fails;
  Tap("ShareButton", 1.5);
  EXPECT_TRUE(Shows("couldn't be saved"));
  // A share that stalls has not finished with its file, unlike the first one, after which the
  // recording was gone from the cache.
  sharing.fault = Services::PicturesFolder::Fault::Stalls;
  Tap("ShareButton", 3);
  EXPECT_TRUE(fs::exists(recording)) << "the sheet still needs it";
}

}  // namespace
}  // namespace Pelmar::Testing
