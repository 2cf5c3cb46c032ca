// The run engine's track: a few segments alive at a time, made ahead of the rider and destroyed behind.
#include "engine/core/Random.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/levels/LevelDescriptor.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/camera/AutoCamModified.h"
#include "game/run/camera/ParalaxEffect.h"
#include "game/run/pickups/Collectable.h"
#include "game/run/skip/SkipDistanceResumePresenter.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"

namespace Pelmar {
namespace {

/// How many segments' lengths the rider covers before the first is replaced.
constexpr float kSegmentsKeptBehind = 1.8f;
// SegmentBuilder drops one entry a pass, so ten records after a skip are back to seven after three
// passes.
constexpr std::size_t kSegmentsOnRecord = 7;
constexpr float kBuilderSeconds = 1;
constexpr float kSkipDrop = 25;

float DistancePassed() { return static_cast<float>(RunStatistics::Instance().DistancePassed().Value()); }

}  // namespace

void GameEngine::PopulateLevel() {
  const PelmarLevelPtr loaded = Hub().LoadedLevel();
  level = loaded ? loaded->Descriptor : nullptr;
  // Leaves `level` null, so no builder starts and StartRun refuses to run.
  if (!level) return logger.LogError("The level descriptor must be assigned");
  paralaxScript->SwapImages(loaded->BackgroundSprites);
  collectables = level->Collectables;
  // With segments 60 long and the pivot at z 0, the first replacement is due beyond 108. The
  // second variable keeps this value for a skip to count from.
  generateNewSegmentAtDistanceReached = generateNewSegmentAtDistanceReachedBkp =
      segmentSize * kSegmentsKeptBehind + ActiveCharacterManager::Instance()->PivotPointPosition().z;

  // Intro segments take the first slots and random ones fill the rest: two of the one leave three
  // of the other when five may be alive.
  if (!overrideSegment) {
    level->PrepareInternalSegments();
    for (const SegmentTemplatePtr& segment : level->ProcessIntroSegments(maxSegmentsAlive)) SpawnSegment(segment);
  }
  // The statistics still hold the last run's distance.
  for (int count = segmentCount; count < maxSegmentsAlive; ++count) SpawnRandomSegment(0);
  RestartBuilder();
}

void GameEngine::RestartBuilder() {
  ActiveCharacterManager::Instance()->RestartRoutines();
  // The old builder must stop first, or two would each spawn and destroy segments.
  builder.Dispose();
  builder = StartRoutine(SegmentBuilder());
}

Routine GameEngine::SegmentBuilder() {
  while (const auto characters = ActiveCharacterManager::Instance()) {
    // Looked at once a second. A spawn is paired with a destruction to hold the number alive
    // steady, and the mark moves on by one length, from 108 to 168. A rider who has passed more
    // than one mark is caught up with on the following passes.
    if (characters->PivotPointPosition().z > generateNewSegmentAtDistanceReached) {
      generateNewSegmentAtDistanceReached += segmentSize;
      SpawnRandomSegment(DistancePassed());
      DestroyOldestSegment();
    }
    if (RecentSegmentRecord.size() > kSegmentsOnRecord) {
      RecentSegmentRecord.pop_front();
      SegmentDecisions.pop_front();
    }
    co_await Seconds(kBuilderSeconds);
  }
}

void GameEngine::SpawnRandomSegment(float distance) { SpawnSegment(level->GetNextSegment(distance, overrideSegment)); }

void GameEngine::SpawnSegment(const SegmentTemplatePtr& segment) {
  if (!segment) return;
  const auto build = [&](GameObject& root) -> SegmentScript& {
    root.name = segment->name;
    // With the header's defaults slot 2 lies at z 20 + 60 * 2 = 140.
    root.SetPosition({xoffset, verticalOffset, horizontalOffset + segmentSize * static_cast<float>(segmentCount)});
    return segment->build(root);
  };
  SegmentScript& made = Instantiate(build, *track);
  made.addCollectable = [this](GameObject& parent, const std::vector<std::string>& excluded) {
    return AddCollectable(parent, excluded);
  };
  const PlayerLocalData& settings = Hub().LocalData();
  made.Setup(settings.IsGod.Value(), settings.EyeCandy.Value());
  if (const Map::Level* entry = CatalogueEntry()) made.SetSnowExplosionColor(entry->HumpsColor());

  RecentSegmentRecord.push_back(segment);
  // Pushed together with the record, and popped together in SegmentBuilder, so that entry n of one
  // belongs to entry n of the other.
  SegmentDecisions.push_back({made.GetPickupDecisions(), made.GetRemovedObjects()});
  aliveSegments.push_back(lastSpawnedSegment = made);
  ++segmentCount;
}

void GameEngine::DestroyOldestSegment() {
  if (aliveSegments.empty()) return;
  Destroy(aliveSegments.front()->Object());
  aliveSegments.pop_front();
}

void GameEngine::OnSkipDistance(const Run::SkipDistanceMessage& message) {
  if (!Running) return;
  ActiveCharacterManager& characters = *ActiveCharacterManager::Instance();
  // Whole units, cut towards zero: 12.7 becomes 12 and -3.6 becomes -3.
  const Vec3 place = glm::trunc(characters.CharacterControllerLocalPosition());
  verticalOffset = -kSkipDrop;
  horizontalOffset += place.z;
  xoffset += place.x;
  autoCam->leftLimit += xoffset;
  autoCam->rightLimit += xoffset;
  // Counts from the value of the level's start, since the present one has grown with the segments:
  // 108 and a skip at z 400 give 508.
  generateNewSegmentAtDistanceReached = generateNewSegmentAtDistanceReachedBkp + place.z;
  Run::SkipDistanceResumePresenterInstance::Instance()->SpawnSkipDistanceLine(
      std::to_string(message.Star) + (message.Star > 1 ? " STARS" : " STAR"), static_cast<int>(place.z));

  // Noted before the track is cleared, to build as many again: one after-skip segment and, for
  // five, four random ones.
  const std::size_t alive = aliveSegments.size();
  while (!aliveSegments.empty()) DestroyOldestSegment();
  // The offsets have moved with the rider's place, so the slots count from there again.
  segmentCount = 0;
  SpawnSegment(level->GetAfterSkipSegment());
  for (std::size_t i = 1; i < alive; ++i) SpawnRandomSegment(DistancePassed());
  RestartBuilder();
  PopupText::ShowNotice("Success!");
  characters.SwitchToIdleAfterGrounded();
}

CollectableTemplatePtr GameEngine::AddCollectable(GameObject& parentObj,
                                                  const std::vector<std::string>& itemsToExclude) {
  const std::vector<CollectableTemplatePtr> allowed = RefineCollectables(itemsToExclude);
  if (allowed.empty()) return nullptr;
  const CollectableTemplatePtr& chosen = allowed[Random::Range(0, static_cast<int>(allowed.size()))];
  Instantiate(chosen->build, parentObj);
  return chosen;
}

std::vector<CollectableTemplatePtr> GameEngine::RefineCollectables(
    const std::vector<std::string>& itemsToExclude) const {
  // A copy, so one parent's exclusions don't shrink the engine's list.
  std::vector<CollectableTemplatePtr> allowed = collectables;
  std::erase_if(allowed, [&](const CollectableTemplatePtr& pickup) {
    return std::find(itemsToExclude.begin(), itemsToExclude.end(), pickup->name) != itemsToExclude.end();
  });
  return allowed;
}

}  // namespace Pelmar
