#pragma once

#include "game/framework/GameTypes.h"
#include "game/run/segments/SegmentTemplate.h"

namespace Pelmar {

class PathTriggerScript;
class recordedObject;

/// A pickup template is of a kind when it bears the kind's name.
enum class Pickups { Coin, CakeQuarter, Marshmellow };
inline constexpr const char* kPickupNames[] = {"Coin", "CakeQuarter", "Marshmellow"};

constexpr int MaskOf(Pickups kind) { return 1 << static_cast<int>(kind); }

/// A place that may get a pickup.
struct CollectableSpot {
  Ref<GameObject> placementSpot;
  /// It sits on a moving parent, which is hidden with it.
  bool hasPath = false;
  /// The chance that it is used.
  float weight = 1;
  /// A mask of `Pickups`. Negative allows all.
  int PickupPool = -1;
};

/// A prop that may be left out.
struct PotentialObject {
  Ref<GameObject> SceneObject;
  /// The chance that it stays.
  float weight = 1;
};

/// What one copy of a segment chose.
struct SegmentData {
  std::vector<std::string> CollectableDecisions;
  std::vector<int> RemovedObjects;
};

/// The root of a segment. Makes the random choices by which one copy differs from the next.
class SegmentScript : public Component {
 public:
  /// Puts a pickup that isn't excluded under `parentObj` and returns its template, or null.
  using AddCollectable =
      std::function<CollectableTemplatePtr(GameObject& parentObj, const std::vector<std::string>& itemsToExclude)>;

  void Setup(bool isGod, EyeCandy eyeCandy, bool showTriggers = false);
  void SetupCollectables();
  static std::vector<std::string> SetupExclusions(const CollectableSpot& spot);
  void RemovePotentialObjects();
  void SetupVariableBuildBlocks() { RemovePotentialObjects(); }
  /// Throws std::out_of_range for a number that is no tier.
  void SetupEyeCandy(EyeCandy eyeCandy);
  void SetupGodMode(bool) {}
  void SetupTriggers(bool) {}
  void AutoAssignSegmentSideParam();
  const std::vector<std::string>& GetPickupDecisions() const { return pickupDecisions; }
  const std::vector<int>& GetRemovedObjects() const { return removedObjets; }
  void SetSnowExplosionColor(Color color);
  void FixLastSpawnedSegmentOnBossKill();

  /// Readies the segment for a replay.
  void Crash();
  std::vector<recordedObject*> GetRecObstacles() const;
  /// `StartTime` is real time.
  void ResetReplay(float StartTime);

  /// The run engine's; it sets this before `Setup`. Without it the spots stay empty.
  AddCollectable addCollectable;

  bool hasEyeCandy = false;
  Ref<GameObject> EYE_CANDY;
  Ref<GameObject> EYE_CANDY_FULL;
  /// What changes when the boss is beaten and this is the last segment.
  std::vector<Ref<GameObject>> DISABLE_OBJECTS;
  std::vector<Ref<GameObject>> ENABLE_OBJECTS;
  std::vector<Ref<Collider>> DISABLE_TRIGGERS;
  Constants::SegmentSidesConnection segmentSidesParams = Constants::SegmentSidesConnection::Auto;
  bool AllowsCollectables = true;
  std::vector<CollectableSpot> collectableSpots;
  std::vector<PotentialObject> RandomisedObjects;
  /// Bounds on how many of `RandomisedObjects` stay.
  bool setLimits = false;
  int minSpawned = 0;
  int maxSpawned = 0;
  Ref<GameObject> Sides;
  Ref<GameObject> Ground;

  std::vector<CollectableSpot> SpotsInUse;
  std::vector<Ref<PathTriggerScript>> MovingPieces;

 protected:
  void Awake() override;

 private:
  void KeepWithinLimits(std::vector<int>& kept, std::vector<int>& removed);

  /// For each spot in use: its pickup's name, or "".
  std::vector<std::string> pickupDecisions;
  std::vector<int> removedObjets;
  std::vector<CollectableTemplatePtr> collectables;
};

}  // namespace Pelmar
