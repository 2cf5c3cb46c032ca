/*
 * Chooses between the friends' and the global view of a level and fills it from the server's
 * reply. Display either draws a cached reply or starts Load, whose answer is stored and then drawn
 * by the same ShowCached. The member levelShortCode names the level on show, and late answers are
 * checked against it. A player without a Facebook id gets the invitation instead of the friends'
 * list, and once an id appears the list is displayed anew.
 */
#include "game/menu/leaderboards/LeaderboardsController.h"

#include "engine/ui/text/RichText.h"
#include "game/framework/BackendRequests.h"
#include "game/state/StateHolder.h"
#include "game/state/records/ServerLeaderboards.h"

namespace Pelmar::Leaderboars {
namespace {

constexpr int kEntryCount = 25;
constexpr Color kMyColor = Constants::GetColorValue(Constants::ColorNames::Green);

std::string ScoreOf(const Map::Level& level, const ServerLeaderboardEntry& entry) {
  return Constants::GetLeaderboardScoreTextFormatted(level.LevelType, entry.OBJECTIVE, entry.DURATION, entry.SCORE);
}

Stream<SpritePtr> PictureOf(const std::string& socialId) { return *Hub().GetUserProfilePic(socialId); }

LeaderboardEntryModel RowOf(const Map::Level& level, const ServerLeaderboardEntry& entry) {
  // Told by id, because names need not be unique.
  const bool isMe = entry.userId == Player().ID.Value();
  return {entry.userName, ScoreOf(level, entry), Constants::GetLeaderboardRankTextFormatted(entry.rank),
          PictureOf(entry.externalIds.FB), isMe ? std::optional(kMyColor) : std::nullopt};
}

/// Without a rank; and without a score when `best` is empty.
LeaderboardEntryModel MyRow(const Map::Level& level, const ServerLeaderboardEntry& best) {
  // An entry equal to a default one means no result, so the name comes from the local player and
  // the score stays blank instead of being formatted from default values.
  if (best == ServerLeaderboardEntry())
    return {Player().Name.Value(), "", "", PictureOf(Player().FacebookID), kMyColor};
  const std::string& socialId = best.externalIds.FB.empty() ? Player().FacebookID : best.externalIds.FB;
  return {best.userName, ScoreOf(level, best), "", PictureOf(socialId), kMyColor};
}

LeaderboardModel FriendsList(const Map::Level& level, const ServerLeaderboardsResponse& reply) {
  LeaderboardModel list;
  for (const ServerLeaderboardEntry& entry : reply.data) list.Entries.push_back({"", RowOf(level, entry)});
  // With no entries at all, the player's own row stands in, so the list is never blank.
  if (list.Entries.empty()) list.Entries.push_back({"", MyRow(level, {})});
  return list;
}

LeaderboardModel GlobalList(const Map::Level& level, const ServerLeaderboardsResponse& reply) {
  LeaderboardModel list;
  list.Entries.push_back({"Me", MyRow(level, reply.scriptData.MY_BEST)});
  for (const ServerLeaderboardEntry& entry : reply.scriptData.GLOBAL_LEADERBOARD_DATA) {
    // "Me" is already in the list, so its size is 1 just before the first top player is added.
    // That row alone gets the heading, and without top players no heading appears.
    list.Entries.push_back({list.Entries.size() == 1 ? "Top players" : "", RowOf(level, entry)});
  }
  return list;
}

}  // namespace

struct LeaderboardsController::LeaderboardsCache {
  std::string LevelShortCode;
  ServerLeaderboardsResponse Response;
};

void LeaderboardsController::OnEnable() {
  // Ends on disable, so enabling again doesn't leave two handlers for one click.
  socialLeaderboardView->FacebookConnectClicked().Subscribe(UntilDisabled(), [this] { OnFacebookConnectClicked(); });
}

void LeaderboardsController::Display(std::string shortCode, Mode mode) {
  levelShortCode = std::move(shortCode);
  socialLeaderboardView->Object().SetActive(mode == Mode::Social);
  globalLeaderboardView->Object().SetActive(mode == Mode::Global);
  if (mode == Mode::Social && Player().FacebookID.empty()) return ViewOf(mode).SwitchToConnectToFacebookState();
  ViewOf(mode).SwitchToLoadingState();
  // The code must be stored before this, since both branches read it from the member. A cached
  // reply replaces the loading text within this same call.
  leaderboardsCache && leaderboardsCache->LevelShortCode == levelShortCode ? ShowCached(mode) : Load(mode);
}

void LeaderboardsController::Hide() {
  socialLeaderboardView->Object().SetActive(false);
  globalLeaderboardView->Object().SetActive(false);
}

LeaderboardView& LeaderboardsController::ViewOf(Mode mode) const {
  return mode == Mode::Social ? *socialLeaderboardView : *globalLeaderboardView;
}

void LeaderboardsController::Load(Mode mode) {
  const Services::SocialLeaderboardDataRequest request{
      .leaderboardShortCode = "V2_LEVEL_LEADERBOARDS.LEVEL." + levelShortCode,
      .entryCount = kEntryCount,
      .scriptData =
          Json::Object{{"BUILD_VERSION_ATTR", Constants::GAME_BUILD_VERSION}, {"GLOBAL_LEADERBOARD_DATA", true}}};
  // By the time of the answer another level may be on show. The answer is kept for its own level, unless that would
  // push out the one of the level on show.
  const auto onLoaded = [this, mode, asked = levelShortCode](const Services::LeaderboardDataResponse& reply) {
    // `asked` was copied when the request was made, while the member is read now. Say A was asked
    // for and B is on show: A's reply is dropped if B's is cached, and otherwise stored without
    // being drawn.
    const bool onShow = asked == levelShortCode;
    if (!onShow && leaderboardsCache && leaderboardsCache->LevelShortCode == levelShortCode) return;
    leaderboardsCache = std::make_shared<LeaderboardsCache>(asked, FromJson<ServerLeaderboardsResponse>(reply.Data()));
    if (onShow) ShowCached(mode);
  };
  const auto onError = [this, mode, asked = levelShortCode](const Error& error) {
    // An error for another level would wipe out what the present one shows.
    if (asked != levelShortCode) return;
    // The view takes markup, so the reason is escaped to keep its own characters from being read
    // as tags.
    ViewOf(mode).SwitchToErrorState(fmt::format("<color=red>{}</color>", RichText::Escape(ReasonOf(error))));
  };
  AsObservable(request).Subscribe(UntilDestroyed(), onLoaded, onError);
}

// Needs a cached reply for the level on show; Display checks for one and Load has just stored it.
// The level itself is needed to format scores by its type, hence the exception when it can't be
// found.
void LeaderboardsController::ShowCached(Mode mode) {
  const auto selector = Hub().LevelSelector();
  const Map::LevelPtr level = selector ? selector->TryGetLevel(levelShortCode) : nullptr;
  if (!level) throw std::runtime_error("Impossible");
  const ServerLeaderboardsResponse& reply = leaderboardsCache->Response;
  ViewOf(mode).SetModel(mode == Mode::Social ? FriendsList(*level, reply) : GlobalList(*level, reply));
}

void LeaderboardsController::OnFacebookConnectClicked() {
  Logger::LogWarning(this, "OnFacebookConnectClicked");
  // A second click replaces the first one's watch, so one connection isn't handled twice.
  connectWatch.Dispose();
  // The link is noticed by looking at the player's data on each update until an id is there; First
  // then ends the watch.
  const auto isLinked = [hub = StateHolderInstance::Instance()] {
    return hub && !hub->PlayerData().FacebookID.empty();
  };
  connectWatch =
      Rx::EveryUpdate().Where(isLinked).First().Subscribe(UntilDestroyed(), [this] { OnFacebookConnected(); });
  if (const auto hub = StateHolder::Instance()) hub->FacebookConnect();
}

void LeaderboardsController::OnFacebookConnected() {
  Logger::LogWarning(this, "OnFacebookConnected");
  // The reply was fetched before the link, so it is dropped to make Display ask again.
  leaderboardsCache = nullptr;
  if (socialLeaderboardView->Object().ActiveSelf()) Display(levelShortCode, Mode::Social);
}

}  // namespace Pelmar::Leaderboars
