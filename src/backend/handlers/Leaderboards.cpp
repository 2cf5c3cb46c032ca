/*
 * Records the results of runs and answers with ranked lists of them. PostRun and PostBestDistance
 * pack a result into one number, the merit, through MakeScore, and DescribeEntry unpacks it for
 * replies. Sorting and ranking here compare merits and nothing else, so the packing decides who is
 * ahead. The player's own rank among all comes from the store, ranks within a list from RankAmong.
 */
#include <algorithm>

#include "backend/handlers/Handlers.h"
#include "protocol/TestLogin.h"

namespace Pelmar::Backend {
namespace {

constexpr std::string_view kBoardPrefix = "V2_LEVEL_LEADERBOARDS.LEVEL.";
constexpr std::string_view kDistanceBoard = "BEST_DISTANCE";
constexpr int kMostEntries = 100;
/// More milliseconds than any run has. A merit is the score times this, plus the time to spare.
constexpr std::int64_t kTimeScale = 100'000'000;

// A higher score wins, and between equal scores the shorter run. 3 points in 45,000 ms give 3 *
// 100,000,000 + 99,954,999 = 399,954,999. The duration must stay from 0 to below kTimeScale, or it
// would spill into the points.
Score MakeScore(const Call& call, std::int64_t points, int objective, int duration) {
  return {call.player.account.id, points * kTimeScale + (kTimeScale - 1 - duration), objective, duration};
}

Json DescribeEntry(const Score& score, int rank) {
  return Json::Object{{"userId", std::to_string(score.account)},
                      {"userName", score.name},
                      {"SCORE", score.merit / kTimeScale},
                      {"OBJECTIVE", score.objective},
                      {"DURATION", score.duration},
                      {"rank", rank},
                      {"externalIds", Json::Object{{"FB", score.socialId}}}};
}

/// Equal scores share a rank.
int RankAmong(const std::vector<Score>& scores, const Score& score) {
  // Counts the strictly better scores, so merits of 9, 7, 7 and 5 rank 1, 2, 2 and 4.
  return 1 + static_cast<int>(
                 std::count_if(scores.begin(), scores.end(), [&](auto& other) { return other.merit > score.merit; }));
}

Json DescribeEntries(const std::vector<Score>& scores) {
  Json entries = Json::Array{};
  for (const Score& score : scores) entries.Push(DescribeEntry(score, RankAmong(scores, score)));
  return entries;
}

/// With the player's own, best first.
std::vector<Score> FriendsScores(Call& call, std::string_view board) {
  std::vector<Score> scores;
  if (call.player.account.socialId.empty()) return scores;
  for (const Protocol::TestProfile& profile : Protocol::kTestProfiles) {
    const auto account = call.store.FindLinkedAccount(profile.id);
    // A profile with no linked account, or whose account has no score on this board, is left out.
    if (auto score = account ? call.store.FindScore(board, *account) : std::nullopt) scores.push_back(*score);
  }
  std::sort(scores.begin(), scores.end(), [](auto& a, auto& b) { return a.merit > b.merit; });
  return scores;
}

}  // namespace

void PostRun(Call& call, const Level& level, int objective, int duration) {
  // A timed level rewards speed: 60,000 ms give 99,940,000 points, 59,000 ms give 99,941,000.
  // Elsewhere an objective of 0 posts nothing.
  const std::int64_t points = level.IsTimed() ? kTimeScale - duration : objective;
  if (points > 0) call.store.PostScore(level.code, MakeScore(call, points, objective, duration));
}

void PostBestDistance(Call& call, int distance, int duration) {
  call.player.account.bestDistance = distance;
  call.store.PostScore(kDistanceBoard, MakeScore(call, distance, distance, duration));
}

void AddDistanceRanks(Call& call, Json& scriptData) {
  const auto best = call.store.FindScore(kDistanceBoard, call.player.account.id);
  if (!best) return;
  scriptData.Set("playerBestDistanceRank", call.store.RankOf(kDistanceBoard, *best));
  const std::vector<Score> friends = FriendsScores(call, kDistanceBoard);
  if (!friends.empty()) scriptData.Set("socialLeaderboardRank", RankAmong(friends, *best));
}

Json LeaderboardData(Call& call) {
  const std::string name = call.in.Text("leaderboardShortCode");
  // Scores are kept under the bare level code, so the prefix is cut off. The distance board lacks
  // it and cannot be listed here.
  const Level* level =
      name.starts_with(kBoardPrefix) ? call.rules.FindLevel(name.substr(kBoardPrefix.size())) : nullptr;
  if (!level) throw BadRequest("Unknown leaderboard");
  const int count = call.in.Int("entryCount", 1, kMostEntries);
  const bool social = call.in.Flag("social");
  if (social && call.player.account.socialId.empty() && !call.in.Flag("dontErrorOnNotSocial")) {
    throw Refusal("No login is linked");
  }

  std::vector<Score> listed = social ? FriendsScores(call, level->code) : call.store.TopScores(level->code, count);
  // Friends come without a limit but sorted, so the cut drops the worst.
  if (std::ssize(listed) > count) listed.resize(count);
  Json scriptData = Json::Object{};
  if (call.in.Has("scriptData") && call.in.Object("scriptData").Flag("GLOBAL_LEADERBOARD_DATA")) {
    scriptData.Set("GLOBAL_LEADERBOARD_DATA", DescribeEntries(call.store.TopScores(level->code, count)));
  }
  // Ranked among all players, even when the list shows friends.
  if (const auto own = call.store.FindScore(level->code, call.player.account.id)) {
    scriptData.Set("MY_BEST", DescribeEntry(*own, call.store.RankOf(level->code, *own)));
  }
  return Json::Object{{"data", DescribeEntries(listed)}, {"scriptData", scriptData}};
}

}  // namespace Pelmar::Backend
