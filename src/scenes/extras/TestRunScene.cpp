/*
 * Sets up a run on one fixed level from bundles baked on disk. BuildTestRunScene only queues a
 * loading task; when that runs, it loads the level, hands its descriptor to the hub, gives the hub
 * a one-level selector, and then builds the ride. The hub from BuildTestRunStateHolder must exist
 * by then, as the layout step goes through it.
 */
#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/Url.h"
#include "game/extras/testrun/CharacterTweakers.h"
#include "game/extras/testrun/DeveloperTools.h"
#include "game/extras/testrun/TestRunStateHolder.h"
#include "game/framework/loading/Observable.h"
#include "game/levels/LevelDescriptor.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "scenes/character/Catalogues.h"
#include "scenes/extras/DeveloperPanels.h"
#include "scenes/extras/ExtraScenes.h"
#include "scenes/run/RunScene.h"

namespace Pelmar::Scenes {
namespace {

constexpr char kLevel[] = "LEVEL_FRESHSNOW_ENDLESS_DLC";

/// With no backend to name the bundles, they are taken from where they were baked.
Stream<PelmarLevelPtr> LoadBakedLevel(const std::string& shortCode) {
  const std::filesystem::path folder = Files::BakedContentFolder() / "bundles";
  const Json index = Json::Parse(Files::Read(folder / "index.json"));
  const auto address = [&](const std::string& name) {
    // The index maps a bundle's name to its file name; a name that has no text there is used as
    // the file name itself.
    return Url::OfFile(folder / index[name].AsString().value_or(name));
  };
  return Observable::LoadPelmarLevel(shortCode, address(Observable::CommonBundleName(shortCode)), address(shortCode));
}

/// A catalogue of one, for the objectives.
std::shared_ptr<Map::LevelSelector> SelectorOf(const LevelDescriptor& descriptor) {
  const auto level = std::make_shared<Map::Level>();
  level->ShortCode = descriptor.LevelShortcode;
  level->LevelType = descriptor.LevelType();
  level->themeHumpsColor = Color::White();
  level->Star1 = descriptor.Star1();
  level->Star2 = descriptor.Star2();
  level->Star3 = descriptor.Star3();
  const auto selector = std::make_shared<Map::LevelSelector>();
  selector->Themes.emplace_back().Levels = {level};
  return selector;
}

void BuildRide(GameObject& root) {
  root.name = "Ride";
  root.Add<Run::EntryPoint>();
  root.Add<TestRun::RestartAfterRun>();
  const GameEngine& engine = BuildSlope(root);
  BuildDeveloperPanels(root.AddChild("DeveloperPanels"), engine);
}

}  // namespace

IStateHolder& BuildTestRunStateHolder(GameObject& root) {
  root.name = "TestRunStateHolder";
  root.Add<StateHolderInstance>();
  auto& hub = root.Add<TestRun::TestRunStateHolder>();
  hub.PlayerData().SetGear("GEAR_SKIS_BASIC");
  FillCatalogues(hub.catalogues);
  return hub;
}

void BuildTestRunScene(GameObject& scene) {
  scene.AddChild("PersistValuesDev").Add<PersistValuesDev>();
  // The scene is held by Ref, since this step runs later, after BuildTestRunScene has returned.
  const auto layOut = [place = Ref(scene)](const PelmarLevelPtr& level) {
    level->Descriptor->BackgroundParallaxImages = level->BackgroundSprites;
    // The hub and its selector are filled before the ride is instantiated, so that its parts find
    // the level when they wake.
    Hub().InitializeLoadedLevelFromDescriptor(*level->Descriptor);
    TestRun::TestRunStateHolder::Instance()->levelSelector = SelectorOf(*level->Descriptor);
    Instantiate(BuildRide, *place);
  };
  // Loading starts only when the task manager calls this function. Do() makes the layout part of
  // the task, so the ride is built before the task counts as done.
  SplashScreenTaskManager::Instance()->EnqueueTask("Loading track",
                                                   [layOut] { return LoadBakedLevel(kLevel).Do(layOut).AsUnit(); });
}

}  // namespace Pelmar::Scenes
