/*
 * Plays the practice slope with scripted taps and swipes, and checks its hints, the skip, a
 * stumble, the floor and the handover to the menu. The fixture starts each of its tests in
 * TutorialScene with the Tutorial preference on, and reaches into the scene for the engine, the
 * bubble and the tiles. The last test uses the plain Journey, because it changes that preference
 * before waiting for a scene.
 */
#include "Journey.h"
#include "engine/scene/SceneManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterSetupScript.h"
#include "game/extras/tutorial/TutorialBubble.h"
#include "game/extras/tutorial/TutorialSceneEngine.h"
#include "game/extras/tutorial/TutorialTiles.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Testing {
namespace {

class PracticeSlope : public Journey {
 protected:
  /// The onboarding is left out, so that what follows the practice is the menu.
  void SetUp() override {
    Start("--account veteran --pref Tutorial=1");
    Play("until scene TutorialScene");
  }

  template <class T>
  static T& The() {
    // The result is dereferenced at once, so T must be a component that a loaded scene holds.
    return *Ref(World::Get<SceneManager>().FindComponent<T>());
  }

  static CharacterPuppet& Rider() { return *The<TutorialSceneEngine>().character->PuppetRigRef; }
  void Tap(float secondsAfter) { Play(fmt::format("tap 0.5 0.55 \n wait {}", secondsAfter)); }
  void Swipe() { Play("press 0.2 0.55 \n move 0.6 0.55 \n release"); }
};

TEST_F(PracticeSlope, IsRiddenToItsReadyButtonAndThenStaysAway) {
  Play("wait 12");
  EXPECT_TRUE(Shows("Tap anywhere to turn.")) << "it waits for a tap";
  EXPECT_GT(Rider().Heading(), 30);
  Tap(2.5f);
  // One tap carries the heading from above 30 on one side to below -30 on the other.
  EXPECT_LT(Rider().Heading(), -30);
  EXPECT_TRUE(Shows("Direction alternates each tap."));
  Play("until text hopefully 7 \n wait 1 \n tap object ReadyButton \n until scene Menu");
  // A second holder among the kept objects would mean that the practice left its own behind beside
  // the menu's.
  EXPECT_EQ(World::Get<SceneManager>().Kept().GetAllInChildren<IStateHolder>().size(), 1u);
  ExpectShownIsStored();
  Restart();
  Play("until scene Menu");
}

TEST_F(PracticeSlope, CanBeSkippedAfterAMoment) {
  // The tap in the corner must not leave the slope by itself: TutorialScene still has to be there
  // two seconds later, and SkipTutorialButton then leads to the menu.
  Play("wait 3 \n tap 0.85 0.05 \n wait 2 \n until scene TutorialScene 0");
  Play("tap object SkipTutorialButton \n until scene Menu");
  EXPECT_FALSE(Hub().LocalData().TutorialMode.Value());
}

TEST_F(PracticeSlope, HintsInterruptAnObjectiveWhichThenStartsOver) {
  Play("wait 2.3");
  // Five taps 0.7 seconds apart bring no hint, but three more at 0.2 seconds do, so the pace
  // matters and not just the number.
  for (int i = 0; i < 5; ++i) Tap(0.7f);
  EXPECT_FALSE(Shows("Try tapping less."));
  for (int i = 0; i < 3; ++i) Tap(0.2f);
  Swipe();
  Play("wait 1");
  EXPECT_TRUE(Shows("Try tapping less.")) << "and the swipe is dropped";
  Play("wait 14");
  EXPECT_TRUE(Shows("Tap anywhere to turn.")) << "the earlier taps no longer count";
}

TEST_F(PracticeSlope, AHintReopensAClosingBubble) {
  Play("wait 4");
  Tap(0);
  // The 0.4 seconds after NotYetButton place the swipe inside the bubble's closing.
  Play("until text hopefully \n wait 1 \n tap object NotYetButton \n wait 0.4");
  Swipe();
  Play("wait 2.5");
  EXPECT_TRUE(Shows("Don't swipe, tap."));
  EXPECT_EQ(The<TutorialBubble>().speechBubbleOuter->SizeDelta(), TutorialBubble::kSize);
  Play("wait 3");
  EXPECT_FALSE(The<TutorialBubble>().popup->ActiveSelf());
}

TEST_F(PracticeSlope, AProlongedStumbleGivesTheSteeringBack) {
  // Read before the first stumble. The second begins while the speed is still 0, and must not take
  // that 0 for the speed to give back.
  const float turnSpeed = Rider().turnSpeed;
  for (int i = 0; i < 2; ++i) {
    The<TutorialSceneEngine>().loseBalance();
    Play("wait 0.25");
    EXPECT_EQ(Rider().turnSpeed, 0);
  }
  Play("wait 0.4");
  EXPECT_EQ(Rider().turnSpeed, turnSpeed);
}

TEST_F(PracticeSlope, TheFloorLastsFiveMinutes) {
  // The fixed seed gives the same taps in each run. The chance of a tap is 0.06 in seconds 0 to
  // 29, 0.7 in seconds 30 to 59, and so on in turns.
  Rng dice(7);
  for (int second = 0; second < 300; ++second) {
    // Long traverses, which cross the tiles sideways, between spells of slalom.
    Play(dice.Value() < (second / 30 % 2 ? 0.7f : 0.06f) ? "tap 0.5 0.55 \n wait 1" : "wait 1");
    ASSERT_GT(Rider().Object().Position().y, -0.5f) << second;
    // The tiles under the origin must stay few however far the ride goes, so those left behind
    // can't pile up.
    ASSERT_LE(The<TutorialTiles>().originObject->ChildCount(), 7) << second;
  }
  // Over 300 seconds this is an average of 5 a second downhill, so a rider that got stuck would
  // fail here.
  EXPECT_GT(Rider().Object().Position().z, 1500);
}

TEST_F(Journey, ThePracticeSlopeOnlyHandsOverWhenItsSettingIsOff) {
  Start("--account veteran --pref Tutorial=1");
  // The setting goes off after the start, and the menu must then follow without a tap.
  World::Get<Preferences>().SetInt("Tutorial", 0);
  Play("until scene Menu 5");
}

}  // namespace
}  // namespace Pelmar::Testing
