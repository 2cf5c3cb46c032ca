/*
 * Connects to the backend, logs the device in and copies the account's data into the player's
 * state. ConnectToServer waits for the backend, then either logs in as guest or goes straight to
 * RefreshPlayerRemoteData, whose reply AccountDetailsResponse spreads over the Apply methods. The
 * stream handed out by ConnectToServer is settled by the first success or failure reported, and
 * later refreshes take the same path with nobody waiting. A successful load also sends session
 * statistics, which are retried on their own and don't hold up the connection.
 */
#include "game/state/AccountSync.h"

#include <climits>

#include "engine/core/Log.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/menu/prompts/PushNotificationsManager.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/state/StateHolder.h"
#include "game/state/statistics/SessionStatisticsV2.h"

namespace Pelmar::Core {
namespace {

namespace Stats = Constants::SessionStats;

constexpr int kOwnPictureSize = 256;
constexpr double kFirstStatsRetry = 2;
constexpr double kLongestStatsRetry = 60;

template <class T>
void SetIfPresent(ReactiveProperty<T>& property, const Json& json) {
  if (T value{}; ReadJson(json, value)) property.Set(value);
}

}  // namespace

Stream<> AccountSync::ConnectToServer() {
  // Kept apart from the member, which a report empties; the caller still gets its stream even if
  // that happens before the return.
  const Stream<> connected = connectedToServerSubject.emplace();
  Services::BackendClient& client = BackendClient();
  client.Start();
  waitingForBackend.Clear();
  const auto listener = client.AddAvailabilityListener([this](bool available) { OnBackendConnected(available); });
  // Clearing the bag takes the listener off the client, so the listener and the timer end
  // together.
  waitingForBackend.Add([&client, listener] { client.RemoveAvailabilityListener(listener); });
  Rx::Timer(kPatience, Clock::Real).Subscribe(waitingForBackend, [this] {
    waitingForBackend.Clear();
    ReportConnectionToServerFail(MakeError("The server can't be reached."));
  });
  return connected;
}

void AccountSync::OnBackendConnected(bool available) {
  if (!available) return logger.Log("backend is not connected");
  // From here the time limit is off: it covers reaching the backend, not the login or the account
  // load.
  waitingForBackend.Clear();
  if (!BackendClient().IsAuthenticated()) return LoginGuest(true);
  RefreshPlayerRemoteData();
}

void AccountSync::LoginGuest(bool loginFacebook) {
  logger.Log("login guest");
  AsObservable(Services::DeviceAuthenticationRequest{BuildVersionAndDevice()})
      .Subscribe(
          requests,
          [this, loginFacebook](const Services::AuthenticationResponse& response) {
            OnDeviceAuthenticationSuccess(response, loginFacebook);
          },
          [this](const Error& error) { ReportConnectionToServerFail(error); });
}

void AccountSync::OnDeviceAuthenticationSuccess(const Services::AuthenticationResponse& response, bool loginFacebook) {
  const bool linked = response.ScriptData().Has("FB_LOGGEDIN");
  // Facebook is taken up when the caller asks for it, the account is linked and this device was
  // logged in. If one of these fails, the Facebook identity is cleared and the account is loaded
  // without it.
  if (loginFacebook && linked && hub.LocalData().FacebookLogged.Value()) {
    logger.Log("FB ID PRESENT");
    return hub.FacebookConnect(false);
  }
  hub.PlayerData().FacebookID.clear();
  hub.PlayerData().isFbAuthenticated.Set(false);
  logger.Log(!loginFacebook ? "NO FB ID PRESENT"
             : linked       ? "account associated to FB, but we werent logged in on this device"
                            : "NO FB ID PRESENT_1");
  RefreshPlayerRemoteData();
}

Stream<> AccountSync::RefreshPlayerRemoteData() {
  logger.Log("RefreshPlayerRemoteData");
  const auto fail = [this](const Error& error) {
    logger.Log(ErrorText(error));
    ReportConnectionToServerFail(error);
  };
  // Do applies the reply before it is passed on, so a subscriber such as the wheel already reads
  // the new coins and tickets.
  return RunFor(requests,
                AsObservable(Services::AccountDetailsRequest{BuildVersionAndDevice()})
                    .Do([this](const Services::AccountDetailsResponse& reply) { AccountDetailsResponse(reply); })
                    .DoOnError(fail)
                    .AsUnit());
}

void AccountSync::AccountDetailsResponse(const Services::AccountDetailsResponse& response) {
  const Json& data = response.ScriptData();
  logger.Log("AccountDetailsResponse userID " + response.UserId());
  info.updateRelatedData = FromJson<ServerUpdateRelatedData>(data);
  reloading.OnNext();
  // Marked before ApplyIdentity sets Coins and Gems, so watchers of those find the runs already
  // counted in.
  for (PendingEndRewards::Run& run : hub.PendingEndRewards.Runs) run.InBalances = true;
  ApplyIdentity(response);
  ApplyProgress(data);
  ApplyItems(data);
  // Equipment reaches the backend only with a run, so a later load would take off what was put on since.
  ServerPlayerEquipment equipment;
  if (dressedAccount != response.UserId() && ReadJson(data["PlayerEquipData"], equipment)) {
    // Noted once the equipment was read, so a reply without it leaves the job to the next load.
    dressedAccount = response.UserId();
    ApplyEquipment(equipment);
  }
  CountSession(data);
  info.firstLevelPassed = data["FirstLevelPassed"].AsBool().value_or(false);
  // After the Apply methods, so whoever waits for the connection finds the player's data in place.
  ReportConnectionToServerSuccess();
  hub.PushPopupManager().ShowOptInIfNeeded();
}

void AccountSync::ApplyIdentity(const Services::AccountDetailsResponse& response) {
  PlayerRemoteData& player = hub.PlayerData();
  player.Coins.Set(response.Currency1().value_or(0));
  player.Gems.Set(response.Currency2().value_or(0));
  player.ID.Set(response.UserId());
  player.Name.Set(response.DisplayName());

  auto& facebookLogged = hub.LocalData().FacebookLogged;
  // An account without an FB id switches the local flag off as well, even if this device was
  // logged in before.
  player.FacebookID = facebookLogged.Value() ? response.ExternalIds()["FB"].AsString().value_or("") : "";
  const bool linked = !player.FacebookID.empty();
  facebookLogged.Set(linked);
  player.isFbAuthenticated.Set(linked);
  if (!linked) hub.UserPic()->Set(hub.defaultUserpic);
  hub.GetUserProfilePic(player.FacebookID, kOwnPictureSize, hub.UserPic());
  player.WheelOfFortuneTickets = response.VirtualGoods()["FORTUNE_WHEEL_TICKET"].AsInt().value_or(0);
}

void AccountSync::ApplyProgress(const Json& data) {
  PlayerRemoteData& player = hub.PlayerData();
  const Json& wheel = data["WOF"].IsObject() ? data["WOF"] : data["result"];
  ReadJson(wheel["WheelOfFortuneSpinPrice"], player.WheelOfFortuneSpinPrice);
  ReadJson(wheel["OwnsAllSpinningWheelItems"], player.OwnsAllSpinningWheelItems);
  if (const auto level = FromJson<std::string>(data["lastPlayedLevel"]); !level.empty()) {
    player.LastPlayedLevelShortCode.Set(level);
  }
  info.shopPortraitDescriptorURL = FromJson<std::string>(data["shopPortraits"]);
  ReadJson(data["StagesBundles"], info.serverStagesBundles);
  SetIfPresent(player.BestDistance, data["playerBestDistance"]);
  player.best_distance_rank = data["playerBestDistanceRank"].AsInt().value_or(-1);
  player.social_distance_rank = data["socialLeaderboardRank"].AsInt().value_or(-1);
  SetIfPresent(player.NextGiftIn, data["nextGiftIn"]);
  ReadJson(data["LevelSelectorDownloadUrl"], info.levelSelectorURL);
  if (ServerLivesData lives; ReadJson(data["LivesData"], lives)) hub.Lives().HandleNewLivesData(lives);
  // The table first: whoever watches the level looks its row up.
  if (data["playerLevel"].IsObject() && ReadJson(data["playerLevelData"], info.playerLevels)) {
    player.ApplyPlayerLevelData(FromJson<PlayerLevel>(data["playerLevel"]));
  }
}

void AccountSync::ApplyItems(const Json& data) {
  PlayerRemoteData& player = hub.PlayerData();
  // The old table is cleared only when both lists have come, so a partial reply keeps what is
  // there.
  if (data["LEVEL_RARITY_DATA"].IsArray() && data["ITEM_LEVEL_STATS"].IsArray()) {
    const auto rarities = FromJsonArray<ServerLevelRarityData>(data["LEVEL_RARITY_DATA"]);
    player.ItemLevelStats.clear();
    for (ServerItemLevelStats& stats : FromJsonArray<ServerItemLevelStats>(data["ITEM_LEVEL_STATS"])) {
      // A rarity beyond the enum's ends is moved to the nearest one; if no row matches it,
      // rarityData stays as it was.
      stats.rarity = std::clamp(stats.rarity, ItemRarity::Common, ItemRarity::Legendary);
      const auto table = std::find_if(rarities.begin(), rarities.end(),
                                      [&stats](const auto& candidate) { return candidate.rarity == stats.rarity; });
      if (table != rarities.end()) stats.rarityData = *table;
      player.ItemLevelStats.emplace(stats.shortcode, stats);
    }
  }
  for (const auto& [shortCode, level] : data["inventoryStats"].Members()) {
    // Tests whether a number is there, not its value, so a level of 0 is set too.
    if (level.AsInt()) player.SetItemLevel(shortCode, *level.AsInt());
  }
}

void AccountSync::ApplyEquipment(const ServerPlayerEquipment& equipment) {
  PlayerRemoteData& player = hub.PlayerData();
  player.SetLastPlayedCharacter(equipment.Character.shortcode);
  player.SetEquippedAccessory(Constants::HatSlot, equipment.Hatslot.shortcode);
  player.SetEquippedAccessory(Constants::GlassesSlot, equipment.GlassesSlot.shortcode);
  player.SetEquippedAccessory(Constants::BackpackSlot, equipment.BackpackSlot.shortcode);
  player.SetEquippedAccessory(Constants::GlovesSlot, equipment.GlovesSlot.shortcode);
  player.SetGear(equipment.GearSlot.shortcode);
  for (const ServerEquipmentSlot& slot : equipment.Slots()) player.SetItemStage(slot.shortcode, slot.stage);
}

void AccountSync::CountSession(const Json& data) {
  auto& statistics = SessionStatisticsV2::Instance();
  const bool inTutorial = !IsTutorialCompleted();
  if (inTutorial) statistics.StartTutorialSession();
  const std::optional<int> sessionNum = data["sessionNum"].AsInt();
  // A reported 7 is sent as 8. The cap comes before the addition, so INT_MAX stays INT_MAX instead
  // of overflowing, and a missing number is sent as 0, which leaves out the tutorial stats.
  SendLastSessionStats(sessionNum ? std::min(*sessionNum, INT_MAX - 1) + 1 : 0, kFirstStatsRetry);
  if (inTutorial) statistics.PersistentStorage().IncInt(Stats::Tutorial::NumSessionsToComplete, 1);
  statistics.PersistentStorage().StartTimer(Stats::SessionDuration);
}

// Builds the event afresh at each try, so a retry sends the store's present values. The waits
// double from 2 to 4, 8, 16 and 32 seconds, and the next is held at 60 instead of 64.
void AccountSync::SendLastSessionStats(int prevSessionNum, double retryIn) {
  auto& store = SessionStatisticsV2::Instance().PersistentStorage();
  LogEventRequest event = SetBuildVersionAndDevice(LogEventRequest("V2_SESSION_STATS_EVT"));
  event.SetEventAttribute("SESSION_NUM", prevSessionNum);
  if (prevSessionNum > 0 && (!IsTutorialCompleted() || store.GetBool(Stats::Tutorial::CompletedDuringLastSession))) {
    event.SetEventAttribute("TUTORIAL_STATS", FormatTutorialStats(store));
  }
  // Reset after the send has succeeded; on a failure they stay for the next try.
  const auto onSessionStatsSuccess = [&store] {
    store.ResetBool(Stats::Tutorial::CompletedDuringLastSession);
    store.ResetCustomData(Stats::Tutorial::Level1Data);
    store.ResetCustomData(Stats::Tutorial::Level2Data);
  };
  const auto onSessionStatsFail = [=, this](const Error&) {
    Rx::Timer(retryIn, Clock::Real).Subscribe(sessionStats, [=, this] {
      SendLastSessionStats(prevSessionNum, std::min(retryIn * 2, kLongestStatsRetry));
    });
  };
  // Drops an earlier send or waiting retry, so one chain runs at a time. When called from that
  // retry's own timer, the arguments are copies and outlive it.
  sessionStats.Clear();
  AsObservable(event).Subscribe(sessionStats, onSessionStatsSuccess, onSessionStatsFail);
}

void AccountSync::ReportConnectionToServerSuccess() {
  // The subject is taken out before it is signalled, so a second report finds nothing and a
  // watcher may connect anew at once.
  if (const auto pending = std::exchange(connectedToServerSubject, std::nullopt)) pending->Resolve();
}

void AccountSync::ReportConnectionToServerFail(const Error& error) {
  if (const auto pending = std::exchange(connectedToServerSubject, std::nullopt)) pending->OnError(error);
}

}  // namespace Pelmar::Core
