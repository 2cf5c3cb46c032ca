/*
 * Turns a level's JSON description into a level component on a given root. BuildLevelFromBundle
 * finds the mountain's bundle among the loaded ones and passes it to BuildLevel. There LevelReader
 * picks the component by the file's "kind" and fills in its segments and goals, and BuildLevel
 * then adds what the kinds have in common: names, music, star thresholds and pickups. The root's
 * name has to be set beforehand, as it serves as the level's code, its fallback name and the key
 * to its bundle.
 */
#include "scenes/run/LevelTemplates.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Bundles.h"
#include "engine/core/World.h"
#include "game/framework/loading/Observable.h"
#include "game/levels/kinds/BossLevelDescriptor.h"
#include "game/levels/kinds/CheckpointLevelDesriptor.h"
#include "game/levels/kinds/CollectItemsLevelDescriptor.h"
#include "game/levels/kinds/DistanceLevelDescriptor.h"
#include "game/levels/kinds/EndlessLevelDescriptor.h"
#include "game/levels/kinds/TimeTrialLevelDescriptor.h"
#include "game/run/pickups/Pickups.h"
#include "scenes/run/hud/DistanceLines.h"
#include "scenes/run/track/PickupTemplates.h"
#include "scenes/run/track/SegmentLibrary.h"

namespace Pelmar::Scenes {
namespace {

using Names = std::vector<std::string>;

/// Beyond the horizon, and within the track that is sure to exist.
constexpr float kStarLineLead = 130;

// An entry that is no string becomes an empty name and keeps its place in the order.
Names NamesIn(const Json& list) {
  Names names;
  for (const Json& name : list.Items()) names.push_back(name.AsString().value_or(""));
  return names;
}

// A missing or unreadable number counts as 0, which callers take as "not given" or as a plain
// zero.
int Number(const Json& json) { return json.AsInt().value_or(0); }

void SetUpStarLines(DistanceLevelStarLines& lines) {
  lines.distanceLineBufferZone = kStarLineLead;
  lines.starsLineTemplate = [](GameObject& root, const std::string& text) { BuildStarLine(root).SetText(text); };
}

/// Reads one level's file into the component of its kind.
class LevelReader {
 public:
  LevelReader(GameObject& levelRoot, const Json& description, AssetSource& mountain)
      : root(levelRoot), json(description), library(mountain) {}

  LevelDescriptor& Read() {
    const std::string kind = json["kind"].AsString().value_or("");
    if (kind == "Distance") return Distance();
    if (kind == "Timetrial") return Sequence<TimeTrialLevelDescriptor>();
    if (kind == "CollectItems") return CollectItems();
    if (kind == "Checkpoints") return Checkpoints();
    if (kind == "Boss") return Boss();
    if (kind == "Endless") return Endless();
    // Thrown before any component is added, so the root is left as it was.
    throw AssetError(root.name + " is of no known kind");
  }

 private:
  SegmentTemplates Segments(const Json& list) { return library.Sequence(NamesIn(list)); }

  // For the kinds with a single list of segments. Boss and Endless have several and add their
  // components themselves.
  template <class Kind>
  Kind& Sequence() {
    auto& level = root.Add<Kind>();
    level.Segments = Segments(json["segments"]);
    return level;
  }

  // Zero, a negative number or no entry at all means no limit: 90 gives 90, and 0 gives Null.
  OptionalInt TimeLimit() const {
    return Number(json["timeLimit"]) > 0 ? Number(json["timeLimit"]) : OptionalInt::Null;
  }

  LevelDescriptor& Distance() {
    auto& level = Sequence<DistanceLevelDescriptor>();
    SetUpStarLines(level.starLines);
    return level;
  }

  LevelDescriptor& CollectItems() {
    auto& level = Sequence<CollectItemsLevelDescriptor>();
    level.collectableToPick = typeid(Marshmallow);
    // The first star's threshold is also the amount that the level asks for: with stars of 10, 20
    // and 30 it is 10.
    level.requiredAmount = Number(json["stars"].At(0));
    level.time = TimeLimit();
    return level;
  }

  LevelDescriptor& Checkpoints() {
    auto& level = Sequence<CheckpointLevelDesriptor>();
    level.checkpointsCount = Number(json["targets"]);
    level.time = TimeLimit();
    return level;
  }

  LevelDescriptor& Boss() {
    auto& level = root.Add<BossLevelDescriptor>();
    level.IntroSegments = Segments(json["intro"]);
    level.Segments = Segments(json["loop"]);
    level.FinishSegments = Segments(json["finish"]);
    // Has to come after FinishSegments, which stands in where the file has no "finishHigh".
    level.FinishSegmentsHTL = json.Has("finishHigh") ? Segments(json["finishHigh"]) : level.FinishSegments;
    level.totalBossLifes = Number(json["bossLives"]);
    // Unlike TimeLimit, this makes a missing limit 0 and not Null.
    level.time = Number(json["timeLimit"]);
    return level;
  }

  LevelDescriptor& Endless() {
    auto& level = root.Add<EndlessLevelDescriptor>();
    level.IntroSegments = Segments(json["intro"]);
    float from = 0;
    // The level sets the number of tiers, not the file. If the file has two, from 0 and 500, the
    // next ones start at 501 and 502 and have no segments listed. A tier with no "from" starts 1
    // after the one before it.
    for (std::size_t i = 0; i < level.tiers.size(); ++i) {
      // Tiers that the file leaves out only have to follow in order.
      const Json& tier = json["tiers"].At(i);
      from = tier["from"].AsFloat().value_or(from + 1);
      level.tiers[i] = {from, Segments(tier["segments"])};
    }
    SetUpStarLines(level.starLines);
    return level;
  }

  GameObject& root;
  const Json& json;
  SegmentLibrary library;
};

}  // namespace

// Stars that the file leaves out are passed on as 0. An error thrown while segments are read can
// leave a half-filled component on the root, so the caller should discard that root.
LevelDescriptor& BuildLevel(GameObject& root, const Json& description, AssetSource& mountain) {
  LevelDescriptor& level = LevelReader(root, description, mountain).Read();
  level.LevelShortcode = root.name;
  level.LevelName = description["name"].AsString().value_or(root.name);
  level.MusicClipName = description["music"].AsString().value_or("");
  const Json& stars = description["stars"];
  level.PerformOverrides(Number(stars.At(0)), Number(stars.At(1)), Number(stars.At(2)));
  for (const std::string& name : NamesIn(description["pickups"])) level.Collectables.push_back(PickupTemplate(name));
  return level;
}

// The level's own bundle isn't used: the models come from the mountain's, whose name is derived
// from the level's code. It is looked up among the loaded bundles and not loaded here, so a
// missing one is an error.
void BuildLevelFromBundle(GameObject& root, const Json& description, const BundlePtr&) {
  const std::string wanted = Observable::CommonBundleName(root.name);
  for (const BundlePtr& bundle : World::Get<Bundles>().Loaded()) {
    if (bundle->Name() != wanted) continue;
    BuildLevel(root, description, *bundle);
    return;
  }
  throw AssetError(root.name + " needs the bundle " + wanted);
}

}  // namespace Pelmar::Scenes
