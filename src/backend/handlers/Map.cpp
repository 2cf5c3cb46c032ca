/*
 * Describes the map as one player sees it and pays the rewards that lie along its path. ListMap
 * goes from mountains to levels, joining the fixed rules of each level with the player's progress.
 * ClaimPathReward pays the reward of a single level. Both ask the player's MayClaimReward, so the
 * map and the claim go by the same rule.
 */
#include "backend/handlers/Handlers.h"

namespace Pelmar::Backend {
namespace {

Json DescribeLevel(const Call& call, const Level& level) {
  const Player& player = call.player;
  const LevelProgress progress = player.Progress(level.code);
  Json stars;
  int star = 0;
  for (const int threshold : level.stars) {
    // Counts stars from 1: with 2 stars held, the first two thresholds are done and the third is
    // not.
    stars.Push(Json::Object{{"threshold", threshold}, {"done", progress.stars >= ++star}});
  }
  // TempLocked marks a level that the player has reached but that is not open yet.
  Json entry = Json::Object{{"ShortCode", level.code},
                            {"Name", level.name},
                            {"bundleURL", call.bundles.Address(level.code)},
                            {"LevelType", static_cast<int>(level.kind)},
                            {"CommingSoon", level.comingSoon},
                            {"Unlocked", player.IsOpen(level)},
                            {"UnlocksAt", level.unlocksAt},
                            {"TempLocked", player.HasReached(level) && !player.IsOpen(level)},
                            {"NumStars", progress.stars},
                            {"TimeConstraint", level.timeLimit},
                            {"StarsAchievements", stars}};
  if (level.kind == LevelKind::Boss) {
    entry.Set("Boss", Json::Object{{"Lifes", level.bossLives}, {"Time", level.timeLimit}});
  }
  if (!level.reward.empty()) {
    entry.Set("PathReward", Json::Object{{"claimable", player.MayClaimReward(level)},
                                         {"claimed", progress.rewardClaimed},
                                         {"shortCode", level.reward},
                                         {"quantity", level.quantity}});
  }
  return entry;
}

Json DescribeMountain(const Call& call, const Mountain& mountain) {
  Json levels;
  for (const Level& level : mountain.levels) levels.Push(DescribeLevel(call, level));
  const Json squish = Json::Object{
      {"min", mountain.squishMin}, {"base", mountain.squishBase}, {"correction", mountain.squishCorrection}};
  // The endless level lies outside the list of levels, so it gets its own entry.
  return Json::Object{{"Name", mountain.name},
                      {"ShortCode", mountain.code},
                      {"bundleURL", call.bundles.Address("LEVEL_" + mountain.code + "_COMMON_DLC")},
                      {"EndlessLevel", DescribeLevel(call, mountain.endless)},
                      {"Levels", levels},
                      {"squish", squish}};
}

}  // namespace

Json ListMap(Call& call) {
  Json mountains;
  for (const Mountain& mountain : call.rules.mountains) mountains.Push(DescribeMountain(call, mountain));
  return Json::Object{{"MapData", mountains}};
}

Json ClaimPathReward(Call& call) {
  const Level& level = call.LevelAt("LEVEL_SHORTCODE_ATTR");
  // The client must name the reward it expects, and that has to match the level's own.
  if (level.reward.empty() || call.in.Text("PATHREWARD_SHORTCODE_ATTR") != level.reward) {
    throw BadRequest("The level has no such reward");
  }
  const bool claims = call.player.MayClaimReward(level);
  // Has to be worked out before the claim, after which the player may own the item. A reward that
  // is not in the item list never counts as new.
  const bool isNew = claims && call.rules.FindItem(level.reward) && !call.player.Owned(level.reward);
  if (claims) call.player.ClaimReward(level);
  // A claim that is not due is no error: the reply then says claimed false and quantity 0.
  return Json::Object{{"awarded", Json::Object{{"claimed", claims},
                                               {"shortCode", level.reward},
                                               {"quantity", claims ? level.quantity : 0},
                                               {"newItem", isNew}}}};
}

}  // namespace Pelmar::Backend
