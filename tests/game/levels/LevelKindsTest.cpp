/*
 * Plays short scripted runs of the level kinds and checks the results they report and the stars
 * they give. Start clears the results, starts the statistics and subscribes to the level's run;
 * broker messages and passing time then play it, and ExpectResult reads the outcome. Next joins
 * the names of the segments a level hands out, so a track compares as one string. Level times are
 * in milliseconds, while RunFor takes seconds.
 */
#include <set>

#include "game/levels/kinds/BossLevelDescriptor.h"
#include "game/levels/kinds/CheckpointLevelDesriptor.h"
#include "game/levels/kinds/CollectItemsLevelDescriptor.h"
#include "game/levels/kinds/DistanceLevelDescriptor.h"
#include "game/levels/kinds/EndlessLevelDescriptor.h"
#include "game/levels/kinds/TimeTrialLevelDescriptor.h"
#include "game/levels/kinds/TimerLevelComponent.h"
#include "game/run/Messages.h"
#include "game/run/pickups/Checkpoint.h"
#include "game/run/pickups/Pickups.h"
#include "game/state/RunStatistics.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

using Sides = Constants::SegmentSidesConnection;
using enum LevelResultType;

SegmentTemplatePtr Segment(std::string name, Sides sides = Sides::Low, SegmentTemplates followUps = {}) {
  return std::make_shared<SegmentTemplate>(SegmentTemplate{std::move(name), sides, std::move(followUps)});
}

/// The next segments' names; "-" for none.
std::string Next(LevelDescriptor& level, int count, float distance = 0) {
  std::string names;
  for (int i = 0; i < count; ++i) {
    const SegmentTemplatePtr segment = level.GetNextSegment(distance, nullptr);
    names += segment ? segment->name : "-";
  }
  return names;
}

class LevelKinds : public WorldTest {
 protected:
  template <class T>
  static T& Make() {
    return GameObject::Create().Add<T>();
  }
  template <class Pickup>
  static void Pick(int count = 1) {
    for (int i = 0; i < count; ++i) Broker::Publish(Run::CollectablePickedMessage{Make<Pickup>()});
  }
  static RunStatistics& Statistics() { return RunStatistics::Instance(); }
  static void GoTo(int metres) { Statistics().SetSkipDistanceData(metres); }
  static void Finish() { Broker::Publish<Run::FinishReachedMessage>(); }
  static void Crash() { Broker::Publish<Run::PlayerDeathMessage>(); }

  void Start(LevelDescriptor& level) {
    results.clear();
    Statistics().StartRun();
    level.StartRun().Subscribe(bag, [this](const LevelResult& result) { results.push_back(result); });
  }
  void ExpectResult(LevelResultType type, int objective, bool dead) {
    // Exactly one: events after the end, such as a finish after a crash, must not add a second
    // result.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Result, type);
    EXPECT_EQ(results[0].MainObjectiveValue, objective);
    EXPECT_EQ(results[0].IsDead, dead);
  }

  std::vector<LevelResult> results;
};

TEST_F(LevelKinds, ADistanceCrashSucceedsFromTheFirstStarAndTheFinishGivesThree) {
  auto& level = Make<DistanceLevelDescriptor>();
  // The star lines lie at 50 and 100: 49 metres fail, 50 earn the first star and 100 the second.
  for (const auto& [metres, type, stars] : {std::tuple{49, Fail, 0}, {50, Success, 1}, {100, Success, 2}}) {
    Start(level);
    GoTo(metres);
    Crash();
    Finish();  // the body slides on over the line
    ExpectResult(type, metres, true);
    EXPECT_EQ(level.GetStarsCount(), stars);
    EXPECT_EQ(level.StarsWon(results.at(0)), stars);
  }
  Start(level);
  GoTo(148);
  // The finish reports 150 although the distance stood at 148, and the crash after it must not
  // mark the run as dead.
  Finish();
  Crash();
  ExpectResult(Success, 150, false);
  EXPECT_EQ(level.GetStarsCount(), 3);
}

TEST_F(LevelKinds, AJumpPastBothStarLinesAnnouncesBothInOrder) {
  auto& level = Make<DistanceLevelDescriptor>();
  std::string heard;
  Broker::Receive<Run::DistanceLevel1StarReachedMessage>().Subscribe(bag, [&] { heard += "1"; });
  Broker::Receive<Run::DistanceLevel2StarReachedMessage>().Subscribe(bag, [&] { heard += "2"; });
  Start(level);
  // One step from 0 to 120 crosses both lines. The next crosses neither, so nothing may be
  // announced twice.
  GoTo(120);
  GoTo(149);
  EXPECT_EQ(heard, "12");
}

TEST_F(LevelKinds, OnlyTheBackendGivesACollectingOrGateLevelATimeLimit) {
  Map::Level unlimited, limited;
  limited.TimeConstraint = 1000;
  for (OptionalTimeTrialLevelDescriptor* level :
       {static_cast<OptionalTimeTrialLevelDescriptor*>(&Make<CollectItemsLevelDescriptor>()),
        static_cast<OptionalTimeTrialLevelDescriptor*>(&Make<CheckpointLevelDesriptor>())}) {
    level->PerformOverrides(unlimited);
    EXPECT_FALSE(level->Time().HasValue());
    Start(*level);
    RunFor(61);
    EXPECT_TRUE(results.empty());

    level->PerformOverrides(limited);
    Start(*level);
    // The timer moves in steps of 50, so a limit of 1000 still holds at 1000 and is broken at
    // 1050. The run ends there, well inside the 2 seconds.
    RunFor(2);
    ExpectResult(Fail, 0, false);
    EXPECT_EQ(results[0].Duration, 1050) << "the first value above the limit, not the limit itself";
  }
}

TEST_F(LevelKinds, OnlyTheWantedPickupCounts) {
  auto& level = Make<CollectItemsLevelDescriptor>();
  level.collectableToPick = typeid(Marshmallow);
  level.requiredAmount = 3;
  for (const auto& [items, type] : {std::pair{3, Success}, {2, Fail}}) {
    Start(level);
    Pick<Marshmallow>(items);
    // In the second case coins and marshmallows make six together, so counting the coins would
    // wrongly pass the required three. They still go into the statistics.
    Pick<Coin>(4);
    Finish();
    ExpectResult(type, items, false);
    EXPECT_EQ(Statistics().CoinsCollected().Value(), 4);
  }
}

TEST_F(LevelKinds, GatesCountOnlyInTheirOrder) {
  auto& level = Make<CheckpointLevelDesriptor>();
  level.PerformOverrides(3, 4, 5);
  // A gate counts when its id is above the last one counted. 1, 3, 4 leaves out a gate and scores
  // 3; in 2, 2, 1, 3 the repeat and the step back are ignored, which scores 2.
  for (const auto& [ids, type, score] : {std::tuple{std::vector{1, 3, 4}, Success, 3}, {{2, 2, 1, 3}, Fail, 2}}) {
    Start(level);
    for (const int id : ids) {
      auto& gate = GameObject::Create().Build([](GameObject& root) { root.SetActive(false); }).Add<Checkpoint>();
      gate.id = id;
      Broker::Publish(Run::CheckpointReachedMessage{gate});
    }
    Finish();
    ExpectResult(type, score, false);
  }
}

TEST_F(LevelKinds, ATimeTrialRewardsShortTimesAndFailsPastItsFirstStar) {
  auto& level = Make<TimeTrialLevelDescriptor>();
  level.PerformOverrides(3000, 2000, 1000);
  // The surplus 0.02 s lets the timer reach its tick at 1000 but not the next at 1050, so the time
  // equals the limit and still wins three stars. 3.02 s meets the limit of 3000 in the same way.
  for (const auto& [seconds, stars] : {std::pair{1.02, 3}, {1.1, 2}, {3.02, 1}}) {
    Start(level);
    RunFor(seconds);
    Finish();
    EXPECT_EQ(results.at(0).Result, Success);
    EXPECT_EQ(level.GetStarsCount(), stars) << seconds;
    EXPECT_EQ(level.StarsWon(results.at(0)), stars) << seconds;
  }
  Start(level);
  RunFor(4);
  ExpectResult(Fail, 3050, false);
  EXPECT_EQ(level.StarsWon({.Result = Fail, .MainObjectiveValue = 900}), 0) << "a failed run wins nothing";

  Start(level);
  Broker::Publish<Run::LevelTerminatedMessage>();
  RunFor(4);
  EXPECT_TRUE(results.empty());
}

TEST_F(LevelKinds, TheTimerRunsOnlyWhileNeitherTheMenuNorASkipHoldsIt) {
  Statistics().StartRun();
  RunFor(1.02);
  Statistics().SetTimerPaused(true);
  // Closing the menu must not release the hold of the skip: the timer stays at 1000 until
  // SetTimerPaused(false).
  Broker::Publish(Run::GamePauseMessage{true});
  Broker::Publish(Run::GamePauseMessage{false});
  RunFor(1);
  EXPECT_EQ(Statistics().Duration().Value(), 1000);
  Statistics().SetTimerPaused(false);
  RunFor(1.02);
  Statistics().EndRun();
  Statistics().SetTimerPaused(false);
  RunFor(1);
  EXPECT_NEAR(Statistics().Duration().Value(), 2000, 50);
}

TEST_F(LevelKinds, TheBossLoopsUntilItFallsAndTheFinishFitsTheLastSegment) {
  auto& level = Make<BossLevelDescriptor>();
  level.IntroSegments = {Segment("i"), Segment("j", Sides::LowToHigh), Segment("k", Sides::HighToLow)};
  level.Segments = {Segment("a", Sides::LowToHigh), Segment("b", Sides::HighToLow)};
  level.FinishSegments = {Segment("L")};
  level.FinishSegmentsHTL = {Segment("H")};
  level.PerformOverrides(Map::Level());  // no lives and no time from the backend: its own hold
  // Each case names the segments before the boss falls and those after. The track stands high
  // after a or j and low after b, which selects H or L. In the last case the intro is cut short
  // and k is never used.
  for (const auto& [before, after] :
       {std::pair<std::string, std::string>{"ijkaba", "H--"}, {"ijkab", "L--"}, {"ij", "H--"}}) {
    level.PrepareInternalSegments();
    Start(level);
    Pick<BossProjectileAmmo>(2);
    // Two ammo and a coin: were the coin counted, the three lives would be gone before the first
    // segments are pulled.
    Pick<Coin>();
    EXPECT_EQ(Next(level, static_cast<int>(before.size())), before);
    Pick<BossProjectileAmmo>(2);
    EXPECT_EQ(Next(level, 3), after);
    RunFor(1.5);
    EXPECT_EQ(level.BossLifes.Value(), 3);
    RunFor(0.2);
    EXPECT_EQ(level.BossLifes.Value(), 0);
    EXPECT_TRUE(results.empty());
  }
}

TEST_F(LevelKinds, AnEndlessTrackFollowsItsTiersAndFollowUps) {
  using Level = EndlessLevelDescriptor;
  auto& level = Make<Level>();
  level.tiers[Level::Easy].segments = {Segment("e")};
  level.tiers[Level::Medium].segments = {Segment("m")};
  level.tiers[Level::Hard].segments = {Segment("h", Sides::High)};
  level.tiers[Level::Expert].segments = {Segment("x", Sides::Low, {Segment("y", Sides::Low, {Segment("z")})})};
  level.IntroSegments = {Segment("1"), Segment("2"), Segment("3"), Segment("4")};
  level.PrepareInternalSegments();
  EXPECT_EQ(level.ProcessIntroSegments(2).size(), 3u);
  // Three of the four intro segments were taken above, so 4 is left and the easy tier follows.
  // That tier still serves at 50, and the medium one takes over at 51.
  EXPECT_EQ(Next(level, 2, 50), "4e");
  EXPECT_EQ(Next(level, 1, 51), "m");
  EXPECT_EQ(Next(level, 1, 200), "m") << "the tiers between are empty or don't fit";
  // A segment's follow-ups come before any new choice: x brings y, y brings z, and only then is x
  // drawn again.
  EXPECT_EQ(Next(level, 4, 201), "xyzx");
  Start(level);
  Crash();
  ExpectResult(Success, 0, true);
}

TEST_F(LevelKinds, AnEndlessTracksSidesAlwaysMeet) {
  auto& level = Make<EndlessLevelDescriptor>();
  level.tiers[0].segments = {Segment("_"), Segment("/", Sides::LowToHigh), Segment("^", Sides::High),
                             Segment("v", Sides::HighToLow), Segment("?", Sides::Auto)};
  const std::string track = Next(level, 200);
  std::set<std::string> joints;
  for (std::size_t i = 0; i + 1 < track.size(); ++i) joints.insert(track.substr(i, 2));
  // After a low end (_ or v) comes a low start (_ or /), after a high end (/ or ^) a high one (^
  // or v), which makes eight joints. Equality also wants each of them seen at least once, hence
  // the long track.
  EXPECT_EQ(joints, (std::set<std::string>{"__", "_/", "/^", "/v", "^^", "^v", "v_", "v/"}));
}

TEST_F(LevelKinds, ALevelTimerStandsStillWhileTheGameIsPaused) {
  Core::TimerLevelComponent timer;
  EXPECT_THROW(timer.GamePause(true), std::logic_error) << "no timer yet";
  timer.Start(bag);
  EXPECT_THROW(timer.Start(bag), std::logic_error) << "a second start";
  RunFor(2);
  Broker::Publish(Run::GamePauseMessage{.IsPaused = true});
  RunFor(3);
  Broker::Publish(Run::GamePauseMessage{.IsPaused = false});
  RunFor(1);
  EXPECT_EQ(timer.Timer->Value(), 3000);
  // GamePause throws without a timer, as checked first, so Stop has to end the subscription too.
  timer.Stop();
  EXPECT_FALSE(timer.Timer);
  Broker::Publish(Run::GamePauseMessage{.IsPaused = true});  // heard by no one once stopped
}

}  // namespace
}  // namespace Pelmar
