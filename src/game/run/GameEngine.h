#pragma once

#include <deque>

#include "engine/rx/Subject.h"
#include "game/framework/Holders.h"
#include "game/framework/Logger.h"
#include "game/levels/LevelResult.h"
#include "game/run/DisplayOptions.h"
#include "game/run/hud/LevelUIDescriptor.h"
#include "game/run/segments/SegmentScript.h"
#include "game/state/records/ServerRewards.h"

namespace Pelmar {

namespace Engine {
class Camera;
}
namespace Core::inline Levels {
class LevelDescriptor;
}
namespace Map {
struct Level;
}
namespace Run {
struct SkipDistanceMessage;
}
class AutoCamModified;
class EndCameraEffect;
class ParalaxEffect;

/// Runs the scene "Run": streams the loaded level's track, starts the run and sees it to its end.
class GameEngine : public BehaviourSingleton<GameEngine> {
 public:
  struct EndRunRequestResult {
    bool RateUs = false;
    ServerEndScreenModeData EndScreenModeData = ServerEndScreenModeData::Default();
  };

  /// The rider stands at the start.
  bool IsSetUp() const { return setupDone; }
  /// Waits for the rider if it must. A scene holds one run: later calls do nothing.
  void StartRun();
  /// A run ends once, by whichever of these or the pause menu comes first.
  void EndRun(const LevelResult& levelResult, DisplayOptions endScreenDisplayOptions);
  void EndRunAndRestart(const LevelResult& levelResult);
  /// Loads the scene again, with the same level.
  void Restart();
  bool GetBoostStatus() const;
  Stream<DisplayOptions> EndScreenOpened() const { return endScreenOpened; }

  /// The parent of the segments and of the lines across them. It goes with the scene.
  GameObject& Track() const { return *track; }
  /// Puts one of the level's pickups under `parentObj`. Null when all are excluded.
  CollectableTemplatePtr AddCollectable(GameObject& parentObj, const std::vector<std::string>& itemsToExclude);
  std::vector<CollectableTemplatePtr> RefineCollectables(const std::vector<std::string>& itemsToExclude) const;

  /// From the run's start until its end begins.
  bool Running = false;
  Ref<SegmentScript> lastSpawnedSegment;
  /// Oldest first.
  std::deque<Ref<SegmentScript>> aliveSegments;
  /// The latest segments and their choices, for the replay.
  std::deque<SegmentTemplatePtr> RecentSegmentRecord;
  std::deque<SegmentData> SegmentDecisions;
  std::vector<CollectableTemplatePtr> collectables;

  /// Slot n lies at (xoffset, verticalOffset, horizontalOffset + n * segmentSize). A skip moves the offsets.
  float xoffset = 0;
  float verticalOffset = 0;
  float horizontalOffset = 20;
  float segmentSize = 60;
  int maxSegmentsAlive = 5;
  /// The next slot.
  int segmentCount = 0;

  /// For trying things out: the only segment, and a level in place of the hub's.
  SegmentTemplatePtr overrideSegment;
  Template<LevelDescriptor> overrideLevel;
  LevelUIDescriptor levelUIDescriptor;
  Ref<ParalaxEffect> paralaxScript;
  Ref<Camera> GamePlayCamera;
  Ref<AutoCamModified> autoCam;
  Ref<EndCameraEffect> deathCameraEffect;
  Ref<EndCameraEffect> finishCameraEffect;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LateUpdate() override;
  void FinishSetUp();
  void StartCharacter();
  /// Null for a level that the catalogue doesn't hold.
  const Map::Level* CatalogueEntry() const;
  void StartLevelMusic();
  void LoadLevelMusicTrackFromAssetBundle(const std::string& name);

  Stream<> InternalEndRun(const LevelResult& levelResult);
  void ShowResult(LevelResultType result);
  /// Gives one value, whatever becomes of the request.
  Stream<EndRunRequestResult> EndRunRequest(const LevelResult& levelResult);
  void EndRunSuccess(const EndRunRequestResult& result, DisplayOptions options);
  void TerminatedEndRun();
  LevelResult GetLevelFailResult() const;
  std::string GetCurSegmentName() const;

  // The streaming is in GameEngineTrack.cpp.
  void PopulateLevel();
  void RestartBuilder();
  Routine SegmentBuilder();
  void SpawnRandomSegment(float distance);
  void SpawnSegment(const SegmentTemplatePtr& segment);
  void DestroyOldestSegment();
  void OnSkipDistance(const Run::SkipDistanceMessage& message);

  Logger logger{"GameEngine", true};
  Ref<LevelDescriptor> level;
  Ref<GameObject> track;
  Ref<AbstractLevelUI> levelSpecificUI;
  Subscription builder;
  Subject<DisplayOptions> endScreenOpened;
  /// The pivot's z beyond which the next segment is spawned.
  float generateNewSegmentAtDistanceReached = 0;
  float generateNewSegmentAtDistanceReachedBkp = 0;
  bool setupDone = false;
  bool startWanted = false;
  bool ended = false;
  bool unloadLevelOnDestroy = true;
};

}  // namespace Pelmar
