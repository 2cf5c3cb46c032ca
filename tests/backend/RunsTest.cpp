/*
 * Plays runs against the backend by sending run-end events, then compares the replies with what
 * the map, the account details and the leaderboards report afterwards. Event gives the scriptData
 * part of a reply; Send gives the whole reply and serves where an error or another top-level field
 * matters. Arrange puts the account into a starting state and keeps what earlier calls set, so
 * several calls build on each other. Time is the fixture's now, which the tests move by hand, so
 * refilling lives takes no real waiting.
 */
#include <gmock/gmock.h>

#include <set>

#include "backend/BackendTest.h"

namespace Pelmar::Testing {
namespace {

using namespace Backend;
using testing::ElementsAre;

class RunsTest : public BackendTest {
 protected:
  // Asks for the map anew on each call, so the entry reflects the events sent just before. A code
  // that is not on the map gives an empty Json, and the caller's own comparison has to notice it.
  Json OnMap(const Level& level) {
    const Json map = Event("V2_LIST_MAP_DATA");
    for (const Json& mountain : map["MapData"].Items()) {
      // A copy, because map is const and Push changes the array. Appending the endless level lets
      // one loop search both kinds, and the named variable keeps the items alive while the loop
      // runs.
      Json levels = mountain["Levels"];
      for (const Json& entry : levels.Push(mountain["EndlessLevel"]).Items()) {
        if (Text(entry["ShortCode"]) == level.code) return entry;
      }
    }
    return {};
  }

  // Keeps the order of the reply and puts the rank in front of the name, so one ElementsAre checks
  // both: rank 1 and Bruno Pine become "1 Bruno Pine".
  static std::vector<std::string> Ranking(const Json& entries) {
    std::vector<std::string> rows;
    for (const Json& entry : entries.Items()) rows.push_back(entry["rank"].Dump() + " " + Text(entry["userName"]));
    return rows;
  }
};

TEST_F(RunsTest, TheFirstTwoLevelsAreFreeAndGiveWhatTheTutorialNeeds) {
  EXPECT_EQ(Details()["scriptData"]["FirstLevelPassed"], Json(false));
  EXPECT_EQ(Cards("FORTUNE_WHEEL_TICKET"), 1);
  // A run without stars is accepted but opens nothing, which is why the next level is still locked
  // in the check that follows.
  Event(RunEnd(path[0], 0));
  EXPECT_EQ(ErrorText(Send(RunEnd(path[1], 1))), "The level is locked");

  const Json first = Event(RunEnd(path[0], 1))["endRewards"];
  EXPECT_EQ(Text(first["pathReward"]["shortCode"]), "GEAR_SNOWBOARD_BASIC");
  EXPECT_EQ(first["pathReward"]["claimed"], Json(true));
  EXPECT_EQ(Text(first["unlockedLevel"]), path[1].code);
  // Wears the snowboard that the first level has just paid out, so the run passes only if the
  // reward really reached the account.
  Event(RunEnd(path[1], 1).SetEventAttribute("GEAR_SHORTCODE_ATTR", "GEAR_SNOWBOARD_BASIC"));

  // Nothing was arranged, so the cards and coins for this upgrade must come from the starting
  // account and the runs above.
  EXPECT_EQ(Int(Event(Upgrade("CHARACTER_FROG"))["success"]["level"]), 2);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(Details()["scriptData"]["FirstLevelPassed"], Json(true));
  // No run on path[2] was sent: the field has already moved on to the level that the second run
  // opened.
  EXPECT_EQ(Text(Details()["scriptData"]["lastPlayedLevel"]), path[2].code);
}

TEST_F(RunsTest, OnlyNewStarsPayAndTheRepliesAddUpToTheAccount) {
  int coins = Coins(), exp = 0;
  // Each pair is the stars of a run and how many of them are new: 1 after 0 gains one, 1 again
  // gains none, 3 after 1 gains two, and 2 after 3 gains none. Experience therefore ends at three
  // times expPerStar.
  for (const auto [stars, gained] : {std::pair{1, 1}, {1, 0}, {3, 2}, {2, 0}}) {
    const Json reply = Event(RunEnd(path[0], stars, 7));
    const Json& rewards = reply["endRewards"];
    EXPECT_EQ(Int(reply["endScreenModeData"]["stars"]), stars);
    EXPECT_EQ(rewards["starsReward"]["gainedXP"].AsInt().value_or(0), gained * rules.runs.expPerStar);
    // Before the first run is added up exp is still 0, so this expects the path reward in the
    // first reply and in no later one.
    EXPECT_EQ(rewards.Has("pathReward"), exp == 0);
    EXPECT_EQ(Int(rewards["extraCoins"]) > 0, gained > 0);
    // The 7 collected coins are paid on every run, repeats included; the extra coins come only
    // with new stars.
    coins += 7 + Int(rewards["extraCoins"]);
    exp += gained * rules.runs.expPerStar;
  }
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Int(Details()["scriptData"]["playerLevel"]["xp"]), exp);
  EXPECT_EQ(Int(OnMap(path[0])["NumStars"]), 3);
  EXPECT_EQ(Cards(path[0].reward), path[0].quantity);
}

// Arranges nothing, so all progress must come from the runs themselves. Waiting for lives is the
// only help the player gets.
TEST_F(RunsTest, APlayerWhoNeverPaysFinishesEveryLevelAndSeesEveryEndScreen) {
  service->Configure({.hasStoreLink = true});
  std::set<int> modes;
  int ratePrompts = 0;
  const auto play = [&](const Level& level, int stars) {
    // Moves on by a full refill at once. The 64-bit factor comes first so that the product is not
    // computed in int.
    if (Lives() == 0) now += std::int64_t{rules.lives.max} * rules.lives.interval;
    const Json reply = Event(RunEnd(level, stars));
    EXPECT_EQ(Int(reply["endScreenModeData"]["stars"]), stars) << level.code;
    if (!level.free) modes.insert(Int(reply["endScreenModeData"]["mode"]));
    ratePrompts += reply["showRateUs"] == Json(true);
  };
  for (const Mountain& mountain : rules.mountains) {
    for (const Level& level : mountain.levels) {
      // Checked before the level is played, so the runs so far must have opened it. A level marked
      // comingSoon must stay locked and is skipped.
      EXPECT_EQ(OnMap(level)["Unlocked"], Json(!level.comingSoon)) << level.code;
      if (!level.comingSoon) play(level, 3);
    }
    for (const int stars : {0, 1, 2, 3}) play(mountain.endless, stars);
  }
  // The set is sorted and free of duplicates, so this demands that each mode from 0 to 4 was seen
  // and no other.
  EXPECT_THAT(modes, ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(ratePrompts, 1);
}

TEST_F(RunsTest, ALaterMountainWaitsForThePlayersLevel) {
  const Level& gate = rules.mountains[1].levels[0];
  EXPECT_EQ(OnMap(gate)["TempLocked"], Json(false));  // or a level-up would open it in the game
  // Gives every path level its star, so that the player's level is the one thing still holding the
  // gate shut.
  for (const Level& level : path) Arrange({.stars = {{level.code, 1}}});
  // Player levels count from 1 and the table from 0. With unlocksAt 3 this reads playerLevels[2]
  // and stops one point short of it.
  Arrange({.exp = rules.playerLevels[gate.unlocksAt - 1] - 1});
  EXPECT_EQ(OnMap(gate)["TempLocked"], Json(true));
  EXPECT_EQ(ErrorCode(Send(RunEnd(gate, 1))), "refused");

  // path[0] already has one star, so two stars bring one new one, and its experience closes the
  // gap of one point.
  const Json rewards = Event(RunEnd(path[0], 2))["endRewards"];
  EXPECT_EQ(rewards["starsReward"]["playerLevelUp"], Json(true));
  EXPECT_EQ(Text(rewards["unlockedLevel"]), gate.code);
  EXPECT_EQ(OnMap(gate)["Unlocked"], Json(true));
}

TEST_F(RunsTest, LivesComeBackOneByOneWhateverTheClockDoes) {
  Arrange(Arrangement::Veteran());
  const int interval = rules.lives.interval;
  now += std::int64_t{100} * interval;  // time spent at full lives is not saved up
  Event(RunEnd(path[2], 0));
  now += 10;
  // The second loss comes 10 seconds into the wait for the first life and must not restart it, so
  // interval - 10 is left. After interval - 11 more seconds one second is missing, and the next
  // step brings the life.
  const Json lives = Event(RunEnd(path[2], 0))["LivesData"];
  EXPECT_EQ(Int(lives["Lives"]), 3);
  EXPECT_EQ(Int(lives["NextLifeIn"]), interval - 10);
  now += interval - 11;
  EXPECT_EQ(Lives(), 3);
  now += 1;
  EXPECT_EQ(Lives(), 4);

  // With the clock set far back, the wait must be one whole interval at most, not the million
  // seconds until the old time is reached again.
  now -= 1'000'000;
  EXPECT_EQ(Int(Event(RunEnd(path[2], 0))["LivesData"]["NextLifeIn"]), interval);
  now += std::int64_t{50} * interval;
  EXPECT_EQ(Lives(), 5);
  // At full lives no life is on its way, which the reply shows as -1.
  EXPECT_EQ(Int(Details()["scriptData"]["LivesData"]["NextLifeIn"]), -1);
}

TEST_F(RunsTest, ImpossibleRunsChangeNothing) {
  Arrange(Arrangement::Veteran());
  const Level &distance = path[0], &trial = FirstOf(LevelKind::Timetrial), &gates = FirstOf(LevelKind::Checkpoints);
  // Starts from an ordinary three-star run and overrides only the named attributes, so each case
  // below is refused for what it changes.
  const auto with = [](const Level& level, const Json::Object& changes) {
    LogEventRequest run = RunEnd(level, 3);
    for (const auto& [key, value] : changes) run.attributes.Set(key, value);
    return run;
  };
  // Some cases change two values together so that they agree with each other and a different rule
  // has to catch them: the tripled distance gets a long duration, and the slow trial reports the
  // same time twice while still claiming three stars.
  const LogEventRequest runs[] = {
      with(distance, {{"RUN_DURATION_ATTR", 100}}),
      with(distance, {{"COINS_COLLECTED_ATTR", 100'000}}),
      with(distance, {{"RUN_DISTANCE_ATTR", 10}}),
      with(distance, {{"RUN_DISTANCE_ATTR", distance.length * 3}, {"RUN_DURATION_ATTR", 600'000}}),
      with(trial, {{"RUN_DISTANCE_ATTR", 50}}),
      with(trial, {{"MAIN_OBJECTIVE_VAL_ATTR", 1}}),
      with(trial, {{"RUN_DURATION_ATTR", trial.stars[0] * 2}, {"MAIN_OBJECTIVE_VAL_ATTR", trial.stars[0] * 2}}),
      with(gates, {{"MAIN_OBJECTIVE_VAL_ATTR", gates.targets + 1}}),
      with(distance, {{"CHARACTER_SHORTCODE_ATTR", "CHARACTER_UNICORN"}}),
      with(distance, {{"CHARACTER_STAGE_ATTR", 2}}),
      with(distance, {{"HAT_SLOT_ATTR", "GEAR_SKIS_BASIC"}}),
      with(distance, {{"GEAR_SHORTCODE_ATTR", "EMPTY"}}),
      with(distance, {{"LEVEL_TYPE_ATTR", 0}}),
      with(distance, {{"LEVEL_SHORTCODE_ATTR", "LEVEL_STARFALL_SOON_DLC"}}),
      RunEnd(distance, 3).SetIntegrity(),
  };
  const std::string before = Everything();
  for (const LogEventRequest& run : runs) EXPECT_NE(ErrorText(Send(run)), "") << run.attributes.Dump();
  EXPECT_EQ(Everything(), before);
}

// In a time trial a shorter time ranks higher, so a run that ends early without stars would lead
// the board if its time were kept.
TEST_F(RunsTest, ACrashIsNoRecordTime) {
  Arrange(Arrangement::Veteran());
  const Level& trial = FirstOf(LevelKind::Timetrial);
  const Json reply = Event(
      RunEnd(trial, 0).SetEventAttribute("RUN_DURATION_ATTR", 5000).SetEventAttribute("MAIN_OBJECTIVE_VAL_ATTR", 5000));
  EXPECT_EQ(Int(reply["endScreenModeData"]["stars"]), 0);
  EXPECT_EQ(Int(reply["endScreenModeData"]["mode"]), static_cast<int>(EndScreenMode::Objectives));
  EXPECT_FALSE(Send(Board(trial))["scriptData"].Has("MY_BEST"));
}

TEST_F(RunsTest, EquipmentAndGlovesOutliveARestart) {
  // Stage 1 of an item needs the item level in stageLevels[1]; without it the run below could not
  // wear that stage.
  Arrange({.itemLevels = {{"GLOVES_RACER", rules.stageLevels[1]}}});
  Event(RunEnd(path[0], 0)
            .SetEventAttribute("GLOVES_SLOT_ATTR", "GLOVES_RACER")
            .SetEventAttribute("GLOVES_SLOT_STAGE_ATTR", 1));
  Restart();
  const Json worn = Details()["scriptData"]["PlayerEquipData"];
  EXPECT_EQ(worn["GlovesSlot"].Dump(), R"({"shortcode":"GLOVES_RACER","stage":1})");
  // The reply spells this key with a small s, unlike GlovesSlot and GearSlot.
  EXPECT_EQ(Text(worn["Hatslot"]["shortcode"]), "EMPTY");
  EXPECT_EQ(Text(worn["GearSlot"]["shortcode"]), "GEAR_SKIS_BASIC");
}

TEST_F(RunsTest, AnEndlessRewardIsClaimedOnTheMapOnce) {
  Arrange(Arrangement::Veteran());
  EXPECT_EQ(Event(Claim(endless))["awarded"]["claimed"], Json(false));
  EXPECT_FALSE(Event(RunEnd(endless, 1))["endRewards"].Has("pathReward"));
  EXPECT_EQ(OnMap(endless)["PathReward"]["claimable"], Json(true));
  // Taken after the run, so that the run's own coins don't count. Adding coins and gems makes the
  // check work whichever of the two the reward is paid in.
  const int before = Coins() + Gems();
  EXPECT_EQ(Event(Claim(endless))["awarded"]["claimed"], Json(true));
  EXPECT_EQ(Event(Claim(endless))["awarded"]["claimed"], Json(false));
  EXPECT_EQ(Coins() + Gems(), before + endless.quantity);
}

TEST_F(RunsTest, ASkipIsPaidForAndCountsForOneRun) {
  // The later checks show that 39 coins pay for one skip but not for two, so the price lies
  // between 20 and 39.
  Arrange({.coins = 39, .stars = {{endless.code, 1}}, .allLevelsOpen = true});
  EXPECT_EQ(ErrorText(Send(Skip(endless))), "Not enough stars");
  Arrange({.coins = 39, .stars = {{endless.code, 3}}});
  const Json skip = Event(Skip(endless));
  EXPECT_EQ(Int(skip["star"]), 2);
  EXPECT_EQ(Int(skip["distance"]), endless.stars[1]);
  EXPECT_EQ(ErrorText(Send(Skip(endless))), "Not enough coins");

  // Two stars in so short a time are possible only from a skipped start. The first run uses the
  // skip up, so the same run is refused the second time.
  const LogEventRequest sudden = RunEnd(endless, 2).SetEventAttribute("RUN_DURATION_ATTR", 1000);
  EXPECT_EQ(ErrorText(Send(sudden)), "");
  EXPECT_EQ(ErrorText(Send(sudden)), "That run is not possible");
}

TEST_F(RunsTest, LeaderboardsKeepEachPlayersBestByTheKindsOwnOrder) {
  const Level& trial = FirstOf(LevelKind::Timetrial);
  // Profile -1 stays without a login and appears as Rider 2, on the global board but not among the
  // friends.
  for (const auto [profile, stars] : {std::pair{-1, 3}, {0, 1}, {1, 2}}) {
    NewDevice();
    Arrange(Arrangement::Veteran());
    if (profile >= 0) Send(Connect(profile));
    // The best result comes in the middle, so keeping the first or the last one would fail.
    for (const int result : {1, stars, 1}) Event(RunEnd(trial, result));
    // Alva's 3 stars beat Bruno's 2 although Bruno is faster. Bruno and Rider 2 tie on stars, and
    // the shorter time decides: 59,999 against 60,001.
    Event(RunEnd(path[0], profile == 0 ? 3 : 2).SetEventAttribute("RUN_DURATION_ATTR", 60'000 - profile));
  }
  const Json times = Send(Board(trial));
  EXPECT_THAT(Ranking(times["data"]), ElementsAre("1 Bruno Pine", "2 Alva Frost"));
  EXPECT_THAT(Ranking(times["scriptData"]["GLOBAL_LEADERBOARD_DATA"]),
              ElementsAre("1 Rider 2", "2 Bruno Pine", "3 Alva Frost"));
  // The loop ended on profile 1, so the asking device is Bruno's.
  const Json& own = times["scriptData"]["MY_BEST"];
  EXPECT_EQ(Int(own["rank"]), 2);
  EXPECT_EQ(Int(own["DURATION"]), trial.stars[1]);
  EXPECT_EQ(Text(own["externalIds"]["FB"]), "1002");
  EXPECT_THAT(Ranking(Send(Board(path[0]))["scriptData"]["GLOBAL_LEADERBOARD_DATA"]),
              ElementsAre("1 Alva Frost", "2 Bruno Pine", "3 Rider 2"));
}

}  // namespace
}  // namespace Pelmar::Testing
