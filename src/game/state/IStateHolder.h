#pragma once

#include "game/framework/Holders.h"
#include "game/levels/LevelResult.h"
#include "game/levels/LevelSelector.h"
#include "game/state/PelmarLevel.h"
#include "game/state/PlayerLocalData.h"
#include "game/state/PlayerRemoteData.h"
#include "game/state/catalogues/ContentCatalogues.h"
#include "game/state/records/ServerMap.h"

namespace Pelmar::Core {

using ReactiveSprite = std::shared_ptr<ReactiveProperty<SpritePtr>>;

/// The hub: the player's state, the device's settings, the loaded level and the catalogues, and whatever touches the
/// backend or changes scene. It outlives the menu and the runs, but not a restart.
class IStateHolder : public Component {
 public:
  /// Null while none is loaded.
  virtual PelmarLevelPtr LoadedLevel() const = 0;
  /// Null before it is loaded.
  virtual std::shared_ptr<Map::LevelSelector> LevelSelector() const = 0;
  PlayerRemoteData& PlayerData() { return playerData; }
  PlayerLocalData& LocalData() { return *localData; }
  virtual ReactiveSprite UserPic() const = 0;
  virtual ServerUpdateRelatedData UpdateRelatedData() const = 0;
  /// 0 before any lives data has arrived.
  virtual int MaxLives() const = 0;
  virtual float PlayerSpeed() const = 0;
  virtual float PlayerControl() const = 0;
  virtual float PlayerBoost() const = 0;
  virtual bool FirstLevelPassed() const = 0;

  /// Null before it is loaded.
  const Core::ShopPortraitsDescriptor* ShopPortraitsDescriptor() const {
    return catalogues.shopPortraitsDescriptor.get();
  }
  const std::vector<CharactersDescriptor>& CharactersDescriptors() const { return catalogues.charactersDescriptors; }
  const std::vector<GearDescriptor>& GearDescriptors() const { return catalogues.gearDescriptors; }
  const std::vector<AccessoriesDescriptor>& AccessoriesDescriptors() const { return catalogues.accessoriesDescriptors; }
  const Core::CharactersRedboxDescriptor& CharactersRedboxDescriptor() const {
    return catalogues.charactersRedboxDescriptor;
  }
  const Core::EmbeddedAccessoriesDescriptor& EmbeddedAccessoriesDescriptor() const {
    return catalogues.embeddedAccessoriesDescriptor;
  }
  /// Each of these is null for an unknown item.
  SpritePtr Portrait(std::string_view shortCode, int stage = 0) const;
  TexturePtr GetCharacterStageTexture(std::string_view shortCode, int stage) const;
  TexturePtr GetAccessoryStageTexture(std::string_view shortCode, int stage) const;
  TexturePtr GetGearStageTexture(std::string_view shortCode, int stage) const;
  TexturePtr GetEmbededAccessoryStateTexture(std::string_view shortCode, int stage) const;

  /// Emits once the account has been loaded.
  virtual Stream<> ConnectToServer() = 0;
  /// Sends the request at once.
  virtual Stream<> RefreshPlayerRemoteData() = 0;
  virtual Stream<std::vector<ServerTheme>> LoadMapData() = 0;
  virtual Stream<> LoadStagesBundles(const Progress& progress = {}) = 0;
  virtual Stream<std::shared_ptr<Map::LevelSelector>> LoadLevelSelector(const Progress& progress = {}) = 0;
  virtual void InitializeLoadedLevelFromDescriptor(LevelDescriptor& levelDescriptor) = 0;
  virtual void UnloadLoadedLevelUnderSplashScreen() = 0;
  virtual void StartLevel(const std::string& shortCode) = 0;
  /// Sends the run at once. The reply is applied whenever it comes, and before any subscriber hears of it.
  virtual Stream<ServerRunEndResponse> EndRun(const std::string& segment, const LevelResult& levelResult) = 0;
  virtual void SwitchToMenuMode() = 0;
  virtual void SwitchToRunMode() = 0;
  virtual void SwitchToARMode() = 0;
  virtual void SetLivesAmount(ServerGrantLives lives) = 0;
  virtual void MakeItemOwned(const std::string& shortCode) = 0;
  /// Fills `reactiveProperty`, or a new one, at once or when the picture has been fetched.
  virtual ReactiveSprite GetUserProfilePic(const std::string& fbUserID, int preferredSize = 128,
                                           ReactiveSprite reactiveProperty = nullptr) = 0;

  ContentCatalogues catalogues;

 protected:
  PlayerRemoteData playerData;
  std::unique_ptr<PlayerLocalData> localData = std::make_unique<PlayerLocalData>();
};

/// Sits beside every hub.
using StateHolderInstance = BehaviourInstance<IStateHolder>;

/// These throw while there is no hub.
inline IStateHolder& Hub() { return *StateHolderInstance::Instance(); }
inline PlayerRemoteData& Player() { return Hub().PlayerData(); }

}  // namespace Pelmar::Core
