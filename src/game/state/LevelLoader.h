#pragma once

#include "game/framework/Logger.h"
#include "game/levels/LevelSelector.h"
#include "game/state/PelmarLevel.h"
#include "game/state/records/ServerMap.h"

namespace Pelmar::Core {

/// The hub's map and level: fills the catalogue from the backend, and loads and unloads the level that is played.
class LevelLoader : public Referable {
 public:
  using SelectorPtr = std::shared_ptr<Map::LevelSelector>;

  /// Asks the backend when subscribed, unless the data is still known.
  Stream<std::vector<ServerTheme>> LoadMapData();
  void ForgetMapData() { serverMapData.reset(); }
  /// Throws when there is neither a catalogue nor an address.
  Stream<SelectorPtr> LoadLevelSelector(const std::string& url, const Progress& progress);
  static void FillLevelSelector(const std::vector<ServerTheme>& serverData, Map::LevelSelector& selector);

  const PelmarLevelPtr& LoadedLevel() const { return loadedLevel; }
  /// Emits once the level is `LoadedLevel()`; after an error the old one still is. Throws for an unknown code.
  Stream<PelmarLevelPtr> LoadLevel(const std::string& newShortCode, const Progress& progress);
  void InitializeLoadedLevelFromDescriptor(LevelDescriptor& descriptor);
  Stream<> UnloadLoadedLevel();
  void UnloadLoadedLevelUnderSplashScreen();

  /// Downloaded unless it is preset.
  SelectorPtr levelSelector;

 private:
  Stream<PelmarLevelPtr> LevelLoaded(const PelmarLevelPtr& newLevel);
  void SetNewLoadedLevel(const PelmarLevelPtr& newLevel);

  Logger logger{"StateHolder", true};
  std::optional<std::vector<ServerTheme>> serverMapData;
  PelmarLevelPtr loadedLevel;
  Bag loads;
};

}  // namespace Pelmar::Core
