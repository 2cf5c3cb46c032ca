/*
 * The hub that outlives scene changes and joins the player's data, the levels, the shop
 * catalogues, push messages and pictures. Much of it passes calls on to those parts, using
 * addresses from the loaded account information. Its own work is the flow between them: scene
 * changes and level loads are queued as splash screen tasks, a finished run is sent to the backend
 * and its reply spread over lives, map and rewards, and a restart tears everything down, the hub
 * included. Once a restart has begun, StartLevel and SwitchScene queue nothing more.
 */
#include "game/state/StateHolder.h"

#include "engine/host/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/levels/LevelDescriptor.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/menu/prompts/PushNotificationsManager.h"
#include "game/menu/prompts/UpdateAppPopup.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/state/PelmarBackendPlatform.h"
#include "game/state/RunStatistics.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "game/store/ShopDataManager.h"
#include "services/permissions/PermissionQuestion.h"

namespace Pelmar::Core {
namespace {

constexpr int kFramesPerSecond = 60;
// Only the presence of this key is tested; the build number stored under it isn't compared with
// anything here.
constexpr char kWipeKey[] = "PlayerPrefsClearedOnBuildVersion";

SplashScreenTaskManager& Tasks() { return *SplashScreenTaskManager::Instance(); }

}  // namespace

// Adds the later rewards to the earlier ones. The first level code that isn't empty wins, and the
// runs keep their order: "A" with one run merged with "B" with two gives "A" and three runs, A's
// first.
PendingEndRewards PendingEndRewards::Merge(const PendingEndRewards& another) const {
  PendingEndRewards both{LevelShortCode.empty() ? another.LevelShortCode : LevelShortCode,
                         EndRewards.Merge(another.EndRewards), Runs};
  both.Runs.insert(both.Runs.end(), another.Runs.begin(), another.Runs.end());
  return both;
}

void StateHolder::Awake() {
  BehaviourSingleton::Awake();
  // Scene changes would otherwise destroy the hub; Restart undoes this by giving it a parent in
  // the core scene.
  KeepAcrossScenes(Object());
  logger.Log(std::string(Constants::GAME_VERSION) + "START");
  // May empty the preferences and replace localData, so it comes before the rest of the setup.
  PerformLocalDataMigration();
  userPic->Set(defaultUserpic);
  auto& application = World::Get<Application>();
  application.verticalSync = true;
  application.targetFrameRate = kFramesPerSecond;
  lives.StartGiftCountdown();
}

void StateHolder::Start() {
  // The practice slope's hub has no services, and its start doesn't count.
  if (!push.service) return;
  // A frame from now the statistics have been read.
  Rx::AfterFrames().Subscribe(UntilDestroyed(), [this] { push.DecideAtStart(); });
}

void StateHolder::PerformLocalDataMigration() {
  logger.LogWarning("PerformLocalDataMigration");
  if (!World::Get<Preferences>().HasKey(kWipeKey)) LocalDataMigrationBuild185();
}

void StateHolder::LocalDataMigrationBuild185() {
  logger.LogWarning("LocalDataMigrationBuild185");
  auto& preferences = World::Get<Preferences>();
  preferences.DeleteAll();
  // Written after DeleteAll, which would remove it too; without the key every start would wipe the
  // preferences again.
  preferences.SetInt(kWipeKey, Constants::GAME_BUILD_VERSION);
  preferences.Save();
  // Destroys the previous object, so references into it must not be kept across this call.
  localData = std::make_unique<PlayerLocalData>();
}

Stream<> StateHolder::LoadStagesBundles(const Progress& progress) {
  // The address is read at the time of the call, so the account information has to be loaded
  // first. The same holds for the shop and level selector loads below.
  return catalogues.LoadStagesBundles(account.Info().serverStagesBundles, progress);
}

Stream<> StateHolder::LoadShopPortraitDescriptor(const Progress& progress) {
  return catalogues.LoadShopPortraitDescriptor(account.Info().shopPortraitDescriptorURL, progress);
}

Stream<std::shared_ptr<Map::LevelSelector>> StateHolder::LoadLevelSelector(const Progress& progress) {
  return levels.LoadLevelSelector(account.Info().levelSelectorURL, progress);
}

Stream<PelmarLevelPtr> StateHolder::LoadLevel(const std::string& newShortCode, const Progress& progress) {
  return levels.LoadLevel(newShortCode, progress);
}

void StateHolder::InitializeLoadedLevelFromDescriptor(LevelDescriptor& levelDescriptor) {
  levels.InitializeLoadedLevelFromDescriptor(levelDescriptor);
}

void StateHolder::StartLevel(const std::string& shortCode) {
  if (restarting) return;
  Tasks().EnqueueTask("Loading track", [self = Ref(this), shortCode] {
    const ProgressNotifier progress;
    // Deferred, so loading begins when the task is subscribed to. The switch to the run is queued
    // only once the level has arrived. A failure is replaced by an empty stream after the return
    // to the menu is arranged, so the error doesn't reach the splash screen's task.
    const Stream<> load = Rx::Defer([=] { return self->LoadLevel(shortCode, progress.Sink()); })
                              .Do([self] { self->SwitchToRunMode(); })
                              .AsUnit()
                              .Catch([self](const Error& error) {
                                self->logger.LogWarning("Level not loaded: " + ReasonOf(error));
                                self->ReturnFromFailedLoad();
                                return Stream<>();
                              });
    return SplashScreenTaskManager::TaskObservables(load, progress);
  });
}

void StateHolder::ReturnFromFailedLoad() {
  constexpr float kNoticeSeconds = 2;
  // A load that was started from the menu is still there and needs no scene change.
  if (ActiveScene().name != NameOf(Mode::Menu)) SwitchToMenuMode();
  // Waits for the splash screen to go, or the notice's two seconds could pass behind it.
  Tasks().Hidden().First().Subscribe(UntilDestroyed(), [] {
    PopupText::ShowNotice("That level couldn't be loaded.\nPlease try again.", kNoticeSeconds);
  });
}

Stream<ServerRunEndResponse> StateHolder::EndRun(const std::string& segment, const LevelResult& levelResult) {
  // Copied now because the reply may come after another level has been loaded or this one
  // unloaded.
  const std::string shortCode = LoadedLevel() ? LoadedLevel()->ShortCode : "";
  if (!IsTutorialCompleted()) {
    SessionStatisticsV2::Instance().PersistentStorage().IncInt(Constants::SessionStats::Tutorial::TotalRunsToComplete,
                                                               1);
  }
  // Holds until the reply, which replaces it if the run unlocked a level.
  playerData.LastPlayedLevelShortCode.Set(shortCode);
  // The map may be shown before a slow reply has come; requests keep their order, so asking again gets the new stars.
  levels.ForgetMapData();
  const auto apply = [this, shortCode](const ServerRunEndResponse& response) { EndRunResponse(shortCode, response); };
  return RunFor(UntilDestroyed(), AsRecord<ServerRunEndResponse>(RunEndEvent(segment, levelResult)).Do(apply));
}

// Gathers the run's outcome and equipment for the backend. The coins come from RunStatistics and
// not from the level result, so this has to run before the next StartRun sets them to zero.
LogEventRequest StateHolder::RunEndEvent(const std::string& segment, const LevelResult& levelResult) {
  const PelmarLevelPtr level = LoadedLevel();
  // Without a level or its descriptor the run is reported as endless.
  const LevelType type = level && level->Descriptor ? level->Descriptor->LevelType() : LevelType::Endless;
  // The stage is 0 for a code that the player has no record of.
  const auto stageOf = [this](const std::string& shortCode) { return playerData.GetItemData(shortCode).Stage; };
  const int coinsCollected = RunStatistics::Instance().CoinsCollected().Value();
  return LogEventRequest("V2_CLIENT_RUN_END_EVT")
      .SetIntegrity(Protocol::RunOutcome{levelResult.Result == LevelResultType::Success, levelResult.IsDead})
      .SetEventAttribute("LEVEL_SHORTCODE_ATTR", level ? level->ShortCode : "")
      .SetEventAttribute("DEVICEOS_ATTR", Constants::GetDeviceOS())
      .SetEventAttribute("SESSION_DURATION_ATTR", std::int64_t{0})
      .SetEventAttribute("BUILD_VERSION_ATTR", Constants::GAME_BUILD_VERSION)
      .SetEventAttribute("SEGMENT_NAME_ATTR", segment)
      .SetEventAttribute("CHARACTER_SHORTCODE_ATTR", playerData.LastPlayedCharacter())
      .SetEventAttribute("CHARACTER_STAGE_ATTR", stageOf(playerData.LastPlayedCharacter()))
      .SetEventAttribute("LEVEL_TYPE_ATTR", static_cast<int>(type))
      .SetEventAttribute("COINS_COLLECTED_ATTR", coinsCollected)
      .SetEventAttribute("RUN_DISTANCE_ATTR", levelResult.Distance)
      .SetEventAttribute("RUN_DURATION_ATTR", levelResult.Duration)
      .SetEventAttribute("HAT_SLOT_ATTR", playerData.HatSlotContent())
      .SetEventAttribute("HAT_SLOT_STAGE_ATTR", stageOf(playerData.HatSlotContent()))
      .SetEventAttribute("GLASSES_SLOT_ATTR", playerData.GlassesSlotContent())
      .SetEventAttribute("GLASSES_SLOT_STAGE_ATTR", stageOf(playerData.GlassesSlotContent()))
      .SetEventAttribute("BACKPACK_SLOT_ATTR", playerData.BackpackSlotContent())
      .SetEventAttribute("BACKPACK_SLOT_STAGE_ATTR", stageOf(playerData.BackpackSlotContent()))
      .SetEventAttribute("MAIN_OBJECTIVE_VAL_ATTR", levelResult.MainObjectiveValue)
      .SetEventAttribute("GEAR_SHORTCODE_ATTR", playerData.Gear())
      .SetEventAttribute("GEAR_STAGE_ATTR", stageOf(playerData.Gear()))
      .SetEventAttribute("GLOVES_SLOT_STAGE_ATTR", stageOf(playerData.GlovesSlotContent()))
      .SetEventAttribute("GLOVES_SLOT_ATTR", playerData.GlovesSlotContent())
      .SetDurable();
}

void StateHolder::EndRunResponse(const std::string& levelShortCode, const ServerRunEndResponse& response) {
  // The reply may carry no lives, in which case the current ones stay.
  if (response.LivesData) lives.HandleNewLivesData(*response.LivesData);
  // Map data may have been fetched again since EndRun dropped it.
  levels.ForgetMapData();
  const auto shop = ShopDataManager::Instance();
  // Merged, not replaced, so a second reply doesn't lose rewards that are still waiting. The type
  // needs its namespace here because the member of the same name hides it.
  PendingEndRewards = PendingEndRewards.Merge(
      Core::PendingEndRewards::Of(levelShortCode, {response.endRewards, !shop || !shop->IsLoaded()}));
  if (const std::string& next = response.endRewards.unlockedLevel; !next.empty()) {
    playerData.LastPlayedLevelShortCode.Set(next);
  }
  // Sent last, so that listeners find the merged rewards and the newly unlocked level in place.
  endRewardsArrived.OnNext();
}

void StateHolder::MakeItemOwned(const std::string& shortCode) {
  // The shop manager must exist by now, but an item that it doesn't know is ignored.
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(shortCode);
  if (!item) return;
  item->IsOwned = true;
  const int level = playerData.InitializeItemLevel(shortCode);
  const ServerItemLevelStats* stats = playerData.FindStats(shortCode);
  // Gives the quantity that the starting level requires: if that level's requiredTotal is 20, the
  // item starts with 20. Items without level statistics count as 1.
  item->Quantity.Set(stats && !stats->rarityData.levels.empty() ? stats->rarityData[level].requiredTotal : 1);
}

void StateHolder::SwitchToMenuMode() { SwitchScene("Loading menu", Mode::Menu); }

void StateHolder::SwitchToRunMode() { SwitchScene("Building track", Mode::Run); }

void StateHolder::SwitchToARMode() {
  Services::Permissions& permissions = World::Get<Services::PermissionQuestion>();
  const auto granted = [&permissions] { return permissions.IsGranted(Services::Permissions::kCamera); };
  // Drops the watch of an earlier call, so pressing twice can't switch scenes twice when the
  // permission comes.
  permissionWatch.Dispose();
  if (granted()) return InternalSwitchToARMode();
  // The answer isn't delivered here; the watch below looks for the permission at every update, and
  // a refusal simply leaves the player in the menu.
  permissions.Request(Services::Permissions::kCamera);
  // It ends with the menu, so that a late yes can't pull the player out of a run.
  permissionWatch =
      Rx::EveryUpdate().Where(granted).First().Subscribe(ActiveScene().UntilDestroyed(), [self = Ref(this)] {
        if (self) self->InternalSwitchToARMode();
      });
}

void StateHolder::InternalSwitchToARMode() { SwitchScene("Loading AR", Mode::AR); }

void StateHolder::SwitchScene(std::string taskName, Mode mode) {
  // The three mode switches all pass through here, so this one test keeps them out of a restart.
  if (!restarting) EnqueueReplaceSceneTask(Tasks(), std::move(taskName), NameOf(mode));
}

void StateHolder::Restart() {
  // Lets only the first call through. The flag isn't set back, because this hub goes away with the
  // restart.
  if (std::exchange(restarting, true)) return;
  // Tasks under way need this hub, and may queue others that would then run in the new game.
  const Stream<> idle = Tasks().IsShown() ? Tasks().Hidden().First() : Rx::Return();
  idle.Subscribe(UntilDestroyed(), [this] {
    // The screens read the hub for as long as they live, so it goes with the core scene, which goes last.
    Object().SetParent(World::Get<SceneManager>().Find(Scenes::kCore));
    // Queued directly, since SwitchScene refuses work while restarting is set. The task captures
    // nothing because the hub is destroyed while it runs.
    Tasks().EnqueueTask("Reloading Game", [] {
      // The statistics are saved before the backend client is reset and the scenes go.
      PelmarBackendPlatform::SaveSessionStats();
      BackendClient().Reset();
      return SceneLoader::Instance()->ReplaceAllScenes(Scenes::kCore);
    });
    UnloadLoadedLevelUnderSplashScreen();
  });
}

ReactiveSprite StateHolder::GetUserProfilePic(const std::string& fbUserID, int preferredSize,
                                              ReactiveSprite reactiveProperty) {
  // A caller may pass its own property, which keeps its present picture until the new one arrives.
  // Otherwise a new one is made, and it stays empty if the load fails.
  if (!reactiveProperty) reactiveProperty = std::make_shared<ReactiveProperty<SpritePtr>>();
  pictures.Load(fbUserID, preferredSize, reactiveProperty);
  return reactiveProperty;
}

const ReactiveProperty<int>& StateHolder::BackendVersion() const {
  return UpdatePopupInstance::Instance()->BackendVersion;
}

void StateHolder::OpenAppStore(bool updatepopupshowntime) {
  // When the update popup led here, it is recorded as shown and switched off before the player
  // leaves for the store; other callers only open the address.
  if (updatepopupshowntime) {
    UpdateAppPopup::RememberShown();
    UpdatePopupInstance::Instance()->ShowUpdateAppPopup = false;
  }
  World::Get<Application>().OpenUrl(Constants::APPSTORE_LINK_ANDROID.Get());
}

// Requires the prompt to be set, as the pointer is followed unchecked.
PushNotificationsManager& StateHolder::PushPopupManager() const { return *push.pushPopupManager; }

}  // namespace Pelmar::Core
