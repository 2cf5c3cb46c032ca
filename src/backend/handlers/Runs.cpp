/*
 * Settles finished runs and sells skips on endless levels. EndRun reads the claimed run, rejects
 * it if it breaks the limits in IsPossible, and then updates worn items, coins, lives, scores and
 * stars before it chooses the end screen. Later steps build on earlier ones, so their order
 * matters. A skip bought in SkipDistance waits in the account for the next run, where IsPossible
 * allows for it and EndRun clears it.
 */
#include <algorithm>
#include <cstdlib>

#include "backend/handlers/Handlers.h"
#include "protocol/Integrity.h"

namespace Pelmar::Backend {
namespace {

// A day, 86,400,000 ms. It must stay below kTimeScale in Leaderboards.cpp, which packs the
// duration into a score.
constexpr int kLongestRun = 24 * 60 * 60 * 1000;
/// The run timer and the objective are read at slightly different moments.
constexpr int kSpareMilliseconds = 500;
/// A rider starts somewhat into the track, so a finish may come before the level's full length.
constexpr double kShortestFinish = 0.75;

struct SlotAttributes {
  std::string_view code, stage;
};
// In the order of Slot, whose value ReadWorn uses as the index.
constexpr SlotAttributes kSlotAttributes[] = {{"CHARACTER_SHORTCODE_ATTR", "CHARACTER_STAGE_ATTR"},
                                              {"GEAR_SHORTCODE_ATTR", "GEAR_STAGE_ATTR"},
                                              {"HAT_SLOT_ATTR", "HAT_SLOT_STAGE_ATTR"},
                                              {"GLASSES_SLOT_ATTR", "GLASSES_SLOT_STAGE_ATTR"},
                                              {"BACKPACK_SLOT_ATTR", "BACKPACK_SLOT_STAGE_ATTR"},
                                              {"GLOVES_SLOT_ATTR", "GLOVES_SLOT_STAGE_ATTR"}};

struct Run {
  bool success = false;
  int coins = 0, distance = 0, duration = 0, objective = 0;
};

Run ReadRun(const Call& call, const Level& level) {
  const auto outcome = Protocol::ClaimedOutcome(call.request);
  if (!outcome) throw BadRequest("The run has no result");
  if (call.in.Int("LEVEL_TYPE_ATTR") != static_cast<int>(level.kind)) throw BadRequest("The level is of another kind");
  // These two kinds can be won even if the rider dies; on the others a death cancels the success.
  const bool crashMayWin = level.kind == LevelKind::Endless || level.kind == LevelKind::Distance;
  return {.success = outcome->success && (crashMayWin || !outcome->dead),
          .coins = call.in.Int("COINS_COLLECTED_ATTR"),
          .distance = call.in.Int("RUN_DISTANCE_ATTR"),
          .duration = call.in.Int("RUN_DURATION_ATTR", 0, kLongestRun),
          .objective = call.in.Int("MAIN_OBJECTIVE_VAL_ATTR")};
}

bool IsPossible(const Run& run, const Level& level, const Player& player) {
  using enum LevelKind;
  const auto& limits = player.rules.runs;
  const int skipped = player.account.skipLevel == level.code ? player.account.skipDistance : 0;
  // Skipped metres took no time, so they are taken off first. At a top speed of 30 and with 50
  // spare metres, a run of 60,000 ms may cover 30 * 60,000 / 1000 + 50 = 1850. The product is
  // taken in 64 bits, as a day's run at that speed would overflow an int.
  if (run.distance - skipped > limits.spareMetres + std::int64_t{limits.topSpeed} * run.duration / 1000) return false;
  if (run.coins > (std::int64_t{run.distance} + limits.spareMetres) * limits.coinsPerMetre) return false;
  const bool trackEnds = level.kind != Endless && level.kind != Boss;
  if (trackEnds && run.distance > level.length + limits.spareMetres) return false;

  // For these two kinds the objective is held against the distance, with one to spare, and the
  // checks below do not apply.
  if (level.kind == Endless || level.kind == Distance) return run.objective <= run.distance + 1;
  if (run.success && run.distance < level.length * kShortestFinish) return false;
  if (run.success && level.timeLimit > 0 && run.duration > level.timeLimit + kSpareMilliseconds) return false;
  // On a timed level the objective is a time and must agree with the duration; otherwise it may
  // not exceed the level's targets.
  return level.IsTimed() ? std::abs(run.objective - run.duration) <= kSpareMilliseconds
                         : run.objective <= level.targets;
}

WornItem ReadWorn(Call& call, Slot slot) {
  const SlotAttributes keys = kSlotAttributes[static_cast<int>(slot)];
  const std::string code = call.in.Text(keys.code);
  const bool mayBeBare = slot != Slot::Character && slot != Slot::Gear;
  // Character and gear cannot be left off, so an empty code for them goes on to the item lookup.
  if (mayBeBare && (code.empty() || code == "EMPTY")) return {};

  if (call.ItemAt(keys.code).slot != slot) throw BadRequest("The item does not fit its slot");
  const int stage = call.in.Int(keys.stage, 0, static_cast<int>(call.rules.stageLevels.size()) - 1);
  const OwnedItem* owned = call.player.Owned(code);
  // A stage needs a minimum item level: with stageLevels of 0, 3 and 6, stage 2 needs an item of
  // level 6.
  if (!owned || owned->level < call.rules.stageLevels[stage]) throw Refusal("You don't own that equipment");
  return {code, stage};
}

/// Endless levels lie beside the path, and are left out.
std::vector<const Level*> ClosedLevels(const Player& player) {
  std::vector<const Level*> closed;
  for (const Mountain& mountain : player.rules.mountains) {
    for (const Level& level : mountain.levels) {
      if (!player.IsOpen(level)) closed.push_back(&level);
    }
  }
  return closed;
}

Json PayRewards(Player& player, const Level& level, int stars) {
  // The closed levels and the player level are noted before AwardStars, which may change both;
  // afterwards there would be nothing to compare with.
  const std::vector<const Level*> closed = ClosedLevels(player);
  const int levelBefore = player.PlayerLevel();
  const StarRewards paid = player.AwardStars(level, stars);

  Json rewards = Json::Object{{"extraCoins", paid.extraCoins}};
  if (paid.exp > 0) {
    rewards.Set("starsReward", Json::Object{{"gainedXP", paid.exp},
                                            {"playerLevelUp", player.PlayerLevel() > levelBefore},
                                            {"newPlayerLevel", player.PlayerLevel()}});
  }
  if (paid.pathRewardPaid) {
    rewards.Set(
        "pathReward",
        Json::Object{
            {"claimable", false}, {"claimed", true}, {"shortCode", level.reward}, {"quantity", level.quantity}});
  }
  // Reports the first level in map order that has opened, even if there are more. lastPlayedLevel
  // then moves on to it from the level just played.
  const auto opened = std::find_if(closed.begin(), closed.end(), [&](auto* other) { return player.IsOpen(*other); });
  if (opened != closed.end()) {
    rewards.Set("unlockedLevel", (*opened)->code);
    player.account.lastPlayedLevel = (*opened)->code;
  }
  return rewards;
}

EndScreenMode ChooseEndScreen(const Player& player, const Level& level, int stars) {
  if (level.free) return EndScreenMode::Objectives;
  if (player.account.lives <= player.rules.lives.few && player.MayWatchLivesVideo()) return EndScreenMode::Lives;
  if (stars == 0) return EndScreenMode::Objectives;
  const std::vector<EndScreenMode>& turns = player.rules.runs.endScreensAfterWins;
  // Takes the screens in turn: with three of them, wins 1 to 4 show the first, second, third and
  // first again. It relies on wins being at least 1, which holds as EndRun counts the win
  // beforehand.
  return turns[static_cast<std::size_t>(player.account.wins - 1) % turns.size()];
}

}  // namespace

Json EndRun(Call& call) {
  Player& player = call.player;
  Account& account = player.account;
  const Level& level = call.LevelAt("LEVEL_SHORTCODE_ATTR");
  const Run run = ReadRun(call, level);
  if (!player.IsOpen(level)) throw Refusal("The level is locked");
  if (!IsPossible(run, level, player)) throw Refusal("That run is not possible");
  for (std::size_t slot = 0; slot < account.worn.size(); ++slot) {
    account.worn[slot] = ReadWorn(call, static_cast<Slot>(slot));
  }

  // The skip holds for one run, and is cleared only after IsPossible has read it.
  account.skipLevel.clear();
  account.lastPlayedLevel = level.code;
  player.Change(Balance::Coins, run.coins);
  if (!level.free) player.SpendLife();
  if (run.success) PostRun(call, level, run.objective, run.duration);
  // A failed run counts too, as the distance needs no success.
  if (run.distance > account.bestDistance) PostBestDistance(call, run.distance, run.duration);

  const int stars = run.success ? level.StarsFor(run.objective) : 0;
  const Json rewards = PayRewards(player, level, stars);
  const bool won = stars > 0 && !level.free;
  // Adds 1 for a win and 0 otherwise, before ChooseEndScreen reads the count.
  account.wins += won;
  const EndScreenMode mode = ChooseEndScreen(player, level, stars);
  account.videoGiftOffered = mode == EndScreenMode::Reward;
  const bool asksToRate = call.settings.hasStoreLink && !account.askedToRate && won && mode != EndScreenMode::Lives &&
                          account.wins >= call.rules.runs.winsBeforeRatePrompt;
  account.askedToRate |= asksToRate;

  return Json::Object{{"LivesData", DescribeLives(player)},
                      {"showRateUs", asksToRate},
                      {"endScreenModeData", Json::Object{{"stars", stars}, {"mode", static_cast<int>(mode)}}},
                      {"endRewards", rewards}};
}

Json SkipDistance(Call& call) {
  const Level& level = call.LevelAt("LEVEL_SHORTCODE_ATTR");
  if (level.kind != LevelKind::Endless) throw BadRequest("Only an endless level has a skip");
  const int held = call.player.Progress(level.code).stars;
  if (held < call.rules.runs.skipStars) throw Refusal("Not enough stars");
  call.player.Change(Balance::Coins, -call.rules.runs.skipCoins);

  // Skips to the star below the last one held: with 3 stars, star is 2 and the distance is
  // level.stars[1]. skipStars has to be at least 2, or the index could fall below 0.
  const int star = held - 1;
  call.player.account.skipLevel = level.code;
  call.player.account.skipDistance = level.stars[star - 1];
  return Json::Object{{"distance", level.stars[star - 1]}, {"star", star}};
}

}  // namespace Pelmar::Backend
