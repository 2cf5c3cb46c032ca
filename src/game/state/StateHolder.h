#pragma once

#include "game/state/AccountSync.h"
#include "game/state/IStateHolder.h"
#include "game/state/LevelLoader.h"
#include "game/state/LivesCounter.h"
#include "game/state/ProfilePictures.h"
#include "game/state/PushRegistration.h"
#include "game/state/SocialAccount.h"

namespace Pelmar::Core {

/// The rewards of the runs since the map last showed any.
struct PendingEndRewards {
  struct Run {
    ServerEndRewards Rewards;
    /// The shop's catalogue is loaded after this run, and so has its cards already.
    bool CardsInCatalogue = false;
    /// The account has been loaded since, with this run's coins, gems and experience.
    bool InBalances = false;
  };

  static PendingEndRewards Of(std::string levelShortCode, const Run& run) {
    return {std::move(levelShortCode), run.Rewards, {run}};
  }
  PendingEndRewards Merge(const PendingEndRewards& another) const;

  /// The first of those runs' level; empty when there was none.
  std::string LevelShortCode;
  /// Their sum, to be shown. It has room for only one path reward.
  ServerEndRewards EndRewards;
  /// Each by itself, to be credited.
  std::vector<Run> Runs;
};

/// The real game's hub, which mirrors the backend. Its larger jobs have classes of their own.
class StateHolder : public BehaviourSingleton<StateHolder, IStateHolder> {
 public:
  PelmarLevelPtr LoadedLevel() const override { return levels.LoadedLevel(); }
  std::shared_ptr<Map::LevelSelector> LevelSelector() const override { return levels.levelSelector; }
  ReactiveSprite UserPic() const override { return userPic; }
  ServerUpdateRelatedData UpdateRelatedData() const override { return account.Info().updateRelatedData; }
  int MaxLives() const override { return lives.MaxLives(); }
  float PlayerSpeed() const override { return playerData.MaxSpeed().Value(); }
  float PlayerControl() const override { return playerData.TurnSpeed().Value(); }
  float PlayerBoost() const override { return playerData.BoostModifier().Value(); }
  bool FirstLevelPassed() const override { return account.Info().firstLevelPassed; }
  /// Row L holds the experience that ends level L. Empty before the account is loaded.
  const std::vector<PlayerLevel>& PlayerLevels() const { return account.Info().playerLevels; }
  AccountSync& Account() { return account; }
  LivesCounter& Lives() { return lives; }
  SocialAccount& Social() { return social; }
  PushRegistration& Push() { return push; }
  /// 0 until the update prompt has been given the backend's data.
  const ReactiveProperty<int>& BackendVersion() const;

  Stream<> ConnectToServer() override { return account.ConnectToServer(); }
  Stream<> RefreshPlayerRemoteData() override { return account.RefreshPlayerRemoteData(); }
  Stream<std::vector<ServerTheme>> LoadMapData() override { return levels.LoadMapData(); }
  Stream<> LoadStagesBundles(const Progress& progress = {}) override;
  Stream<> LoadShopPortraitDescriptor(const Progress& progress = {});
  Stream<std::shared_ptr<Map::LevelSelector>> LoadLevelSelector(const Progress& progress = {}) override;
  Stream<PelmarLevelPtr> LoadLevel(const std::string& newShortCode, const Progress& progress = {});
  void InitializeLoadedLevelFromDescriptor(LevelDescriptor& levelDescriptor) override;
  void UnloadLoadedLevelUnderSplashScreen() override { levels.UnloadLoadedLevelUnderSplashScreen(); }
  void UnloadLoadedLevel() { levels.UnloadLoadedLevel(); }

  void StartLevel(const std::string& shortCode) override;
  Stream<ServerRunEndResponse> EndRun(const std::string& segment, const LevelResult& levelResult) override;
  /// After each run's reply has been applied, however late it comes.
  Stream<> EndRewardsArrived() const { return endRewardsArrived; }
  void SetLivesAmount(ServerGrantLives grant) override { lives.SetLivesAmount(grant); }
  void MakeItemOwned(const std::string& shortCode) override;

  void SwitchToMenuMode() override;
  void SwitchToRunMode() override;
  void SwitchToARMode() override;
  /// Starts the game anew under the loading screen. This hub goes with the old scenes, and changes none till then.
  void Restart();

  ReactiveSprite GetUserProfilePic(const std::string& fbUserID, int preferredSize = 128,
                                   ReactiveSprite reactiveProperty = nullptr) override;

  void FacebookConnect(bool reloadScene = false) { social.FacebookConnect(reloadScene); }
  void DeleteMyAccount() { social.DeleteMyAccount(); }
  void PushNotificationsOptIn() { push.OptIn(); }
  void pushNotificationsOptOut() { push.OptOut(); }
  const std::string& PushRegistrationID() const { return push.Id(); }
  PushNotificationsManager& PushPopupManager() const;
  /// With `updatepopupshowntime`, the optional update prompt also rests for its interval.
  void OpenAppStore(bool updatepopupshowntime = false);

  SpritePtr defaultUserpic;
  Core::PendingEndRewards PendingEndRewards;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PerformLocalDataMigration();
  void LocalDataMigrationBuild185();
  void ReturnFromFailedLoad();
  LogEventRequest RunEndEvent(const std::string& segment, const LevelResult& levelResult);
  void EndRunResponse(const std::string& levelShortCode, const ServerRunEndResponse& response);
  void InternalSwitchToARMode();
  void SwitchScene(std::string taskName, Mode mode);

  Logger logger{"StateHolder", true};
  ReactiveSprite userPic = std::make_shared<ReactiveProperty<SpritePtr>>();
  LivesCounter lives{playerData};
  LevelLoader levels;
  AccountSync account{*this};
  SocialAccount social{*this};
  PushRegistration push;
  ProfilePictures pictures;
  Subject<> endRewardsArrived;
  Subscription permissionWatch;
  bool restarting = false;
};

}  // namespace Pelmar::Core
