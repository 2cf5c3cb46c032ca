/*
 * Merges the backend's map into the level catalogue and swaps the level that is played.
 * `LoadLevelSelector` waits for both map and catalogue and fills one from the other; `LoadLevel`
 * looks codes up in the result, so the catalogue has to come first. A new level, downloaded or
 * made from a descriptor, becomes current in `SetNewLoadedLevel`, after the old one has been
 * disposed. An unknown code or a missing catalogue address throws at the call itself, while
 * download errors travel through the stream.
 */
#include "game/state/LevelLoader.h"

#include "engine/assets/Url.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/BackendRequests.h"
#include "game/framework/loading/Observable.h"
#include "game/levels/LevelDescriptor.h"
#include "game/shell/SplashScreenTaskManager.h"

namespace Pelmar::Core {
namespace {

std::optional<Map::Squish> ToSquish(const ServerSquish& squish) {
  if (squish.IsDefault()) return std::nullopt;
  return Map::Squish{squish.min, static_cast<float>(squish.base), squish.correction};
}

// Fills in only levels that the theme already has; a code it doesn't know is ignored. A level with
// a boss takes its time limit from the boss, and one with a default squish inherits the theme's.
void FillSelectorLevel(const Map::LevelsTheme& theme, const ServerLevel& server, std::string mapName,
                       const ServerSquish& themeSquish) {
  const Map::LevelPtr level = theme.TryGetLevel(server.ShortCode);
  if (!level) return;
  const auto& stars = server.StarsAchievements;
  // Missing stars get a threshold of 0: with two achievements `Star3` is 0, and nothing is read
  // past the end.
  const auto threshold = [&stars](std::size_t star) { return star < stars.size() ? stars[star].threshold : 0; };
  level->Initialize({
      .themeBackgroundColor = theme.BackgroundColor,
      .themeBorderColor = theme.BorderColor,
      .themeTextColor = theme.TextColor,
      .themeHumpsColor = theme.SnowExplosionColor,
      .ThemeBundleURL = theme.BundleURL,
      .Name = server.Name,
      .MapName = std::move(mapName),
      .BundleURL = server.bundleURL,
      .LevelType = server.LevelType,
      .ComingSoon = server.CommingSoon,
      .Unlocked = server.Unlocked,
      .NumStars = std::clamp(server.NumStars, 0, Map::Level::kStars),
      .Starts = std::vector<Map::LevelStar>(stars.begin(), stars.end()),
      .TempLocked = server.TempLocked,
      .UnlocksAt = server.UnlocksAt,
      .Star1 = threshold(0),
      .Star2 = threshold(1),
      .Star3 = threshold(2),
      .BossLifes = server.Boss.Lifes,
      .TimeConstraint = server.Boss == ServerBoss{} ? server.TimeConstraint : server.Boss.Time,
      .PathReward = ToPathReward(server.PathReward),
      .Squish = ToSquish(server.squish.IsDefault() ? themeSquish : server.squish),
  });
}

/// The core scene outlives the menu and the runs.
void KeepInCoreScene(LevelDescriptor& descriptor) {
  if (GameObject* core = World::Get<SceneManager>().Find(Scenes::kCore)) descriptor.Object().SetParent(core);
}

}  // namespace

Stream<std::vector<ServerTheme>> LevelLoader::LoadMapData() {
  if (serverMapData) {
    logger.Log("LoadMapData alreay loaded");
    return Rx::Return(*serverMapData);
  }
  logger.Log("LoadMapData from scratch");
  return AsObservable(SetBuildVersionAndDevice(LogEventRequest("V2_LIST_MAP_DATA")))
      .Select([self = Ref(this)](const LogEventResponse& response) {
        const Json& themes = response.ScriptData()["MapData"];
        // Throwing here turns the reply into a stream error before anything is cached, so the next
        // call asks the backend again.
        if (!themes.IsArray()) throw std::runtime_error("Response doesn't contain 'MapData' field");
        return self->serverMapData.emplace(FromJsonArray<ServerTheme>(themes));
      });
}

Stream<LevelLoader::SelectorPtr> LevelLoader::LoadLevelSelector(const std::string& url, const Progress& progress) {
  if (!levelSelector && url.empty()) throw std::runtime_error("Unable to load level selector");
  logger.Log(levelSelector ? "Loading predefined selector" : "Loading selector from " + Url::ForLog(url));
  const auto source = levelSelector ? Rx::Return(levelSelector) : Observable::LoadLevelSelector(url, progress);
  return ZipToTuple(LoadMapData(), source)
      .Select([self = Ref(this)](const std::tuple<std::vector<ServerTheme>, SelectorPtr>& loaded) {
        // The catalogue is kept only once it is filled. One that is already there passes through
        // here too, and so picks up new map data after `ForgetMapData`.
        FillLevelSelector(get<0>(loaded), *get<1>(loaded));
        return self->levelSelector = get<1>(loaded);
      });
}

void LevelLoader::FillLevelSelector(const std::vector<ServerTheme>& serverData, Map::LevelSelector& selector) {
  // Numbers run on across themes: after a theme of 3 levels the next one starts at "4". A theme
  // missing from the catalogue doesn't advance the count, but a missing level inside a known theme
  // still uses up its number.
  int levelIndex = 0;
  for (const ServerTheme& server : serverData) {
    Map::LevelsTheme* theme = selector.TryGetTheme(server.ShortCode);
    if (!theme) {
      Logger::LogWarning("StateHolder", "Level '" + server.ShortCode + "' couldn't be found");
      continue;
    }
    theme->Initialize(server.Name, server.bundleURL);
    FillSelectorLevel(*theme, server.EndlessLevel, "", server.squish);
    for (const ServerLevel& level : server.Levels) {
      FillSelectorLevel(*theme, level, std::to_string(++levelIndex), server.squish);
    }
  }
}

Stream<PelmarLevelPtr> LevelLoader::LoadLevel(const std::string& newShortCode, const Progress& progress) {
  // A level whose descriptor is gone counts as not loaded, so its code is loaded again instead of
  // being returned.
  const std::string loadedShortCode = loadedLevel && loadedLevel->Descriptor ? loadedLevel->ShortCode : "";
  logger.LogFormat("LoadLevel newShortCode {0} loadedShortCode {1}", newShortCode, loadedShortCode);
  if (!loadedShortCode.empty() && loadedShortCode == newShortCode) {
    logger.LogFormat("Same level, return already loaded level {0}", newShortCode);
    return Rx::Return(loadedLevel);
  }
  const Map::LevelPtr level = levelSelector ? levelSelector->TryGetLevel(newShortCode) : nullptr;
  if (!level) throw std::runtime_error("Couldn't find level '" + newShortCode + "' in level selector");
  // An entry that brings its own descriptor needs no download: its copy is the loaded level before
  // this call returns.
  if (level->LevelDescriptor) {
    InitializeLoadedLevelFromDescriptor(Instantiate(level->LevelDescriptor));
    return Rx::Return(loadedLevel);
  }

  const std::string& commonUrl = level->ThemeBundleURL;
  // Levels with the same theme address share the common bundle, so the one in memory is handed on
  // to the new level.
  const bool sameMountain = loadedLevel && loadedLevel->CommonBundle && loadedLevel->CommonBundleURL == commonUrl;
  const Stream<PelmarLevelPtr> load =
      sameMountain
          ? Observable::LoadPelmarLevel(newShortCode, loadedLevel->CommonBundle, commonUrl, level->BundleURL, progress)
          : Observable::LoadPelmarLevel(newShortCode, commonUrl, level->BundleURL, progress);
  return RunFor(loads, load.SelectMany([this](const PelmarLevelPtr& newLevel) { return LevelLoaded(newLevel); })
                           .DoOnError([this](const Error& error) { logger.LogException(error); }));
}

// Runs only when the new level has arrived, so a failed download leaves the old one untouched. The
// old common bundle is unloaded unless the new level holds the same one, and the new level becomes
// current after the unloading has finished.
Stream<PelmarLevelPtr> LevelLoader::LevelLoaded(const PelmarLevelPtr& newLevel) {
  KeepInCoreScene(*newLevel->Descriptor);
  const Stream<> unloaded =
      loadedLevel ? loadedLevel->Dispose(loadedLevel->CommonBundle != newLevel->CommonBundle) : Stream<>();
  return Rx::WhenAll({unloaded}).Select([this, newLevel] {
    SetNewLoadedLevel(newLevel);
    return newLevel;
  });
}

void LevelLoader::InitializeLoadedLevelFromDescriptor(LevelDescriptor& descriptor) {
  UnloadLoadedLevel();
  // This level holds no bundles, so a later `LoadLevel` finds no common bundle to reuse and
  // downloads it.
  const auto level = std::make_shared<PelmarLevel>(descriptor.LevelShortcode, descriptor.CommonAssetBundleUrl,
                                                   descriptor.LevelAssetBundleUrl);
  level->Descriptor = descriptor;
  level->BackgroundSprites = descriptor.BackgroundParallaxImages;
  KeepInCoreScene(descriptor);
  SetNewLoadedLevel(level);
}

void LevelLoader::SetNewLoadedLevel(const PelmarLevelPtr& newLevel) {
  loadedLevel = newLevel;
  // A level made from a descriptor may have no catalogue entry; it then keeps the descriptor's own
  // values.
  if (const Map::LevelPtr level = levelSelector ? levelSelector->TryGetLevel(newLevel->ShortCode) : nullptr) {
    newLevel->Descriptor->PerformOverrides(*level);
  }
}

Stream<> LevelLoader::UnloadLoadedLevel() {
  // Cleared before the disposal, so that `LoadedLevel()` doesn't hand out a level that is being
  // taken apart.
  const PelmarLevelPtr level = std::exchange(loadedLevel, nullptr);
  return level ? level->Dispose(true) : Stream<>();
}

void LevelLoader::UnloadLoadedLevelUnderSplashScreen() {
  const auto tasks = SplashScreenTaskManager::Instance();
  if (!loadedLevel || !tasks) return;
  // After a restart the hub is gone by the time the task runs.
  tasks->EnqueueTask("Unloading track", [self = Ref(this), level = loadedLevel] {
    // The loader's own method also clears `loadedLevel`; the captured pointer keeps the level
    // reachable for disposal without the loader.
    return self ? self->UnloadLoadedLevel() : level->Dispose(true);
  });
}

}  // namespace Pelmar::Core
