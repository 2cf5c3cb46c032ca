/*
 * Fills a slope segment with random content and rewinds it for replays. Setup places pickups,
 * thins out the optional props and sets the scenery level, recording the pickup and removal
 * decisions as it goes. Crash has to collect the moving pieces before ResetReplay can rewind them,
 * while pickups are reached through their spots.
 */
#include "game/run/segments/SegmentScript.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/extras/replay/recordedObject.h"
#include "game/framework/Logger.h"
#include "game/run/pickups/Collectable.h"
#include "game/run/props/HumpTrigger.h"
#include "game/run/props/Marker.h"
#include "game/run/props/PathTriggerScript.h"

namespace Pelmar {
namespace {

// The source must not be empty, as one entry is drawn from it. The value is copied before the
// erase invalidates the iterator.
void MoveOneAtRandom(std::vector<int>& from, std::vector<int>& to) {
  const auto drawn = from.begin() + Random::Range(0, static_cast<int>(from.size()));
  to.push_back(*drawn);
  from.erase(drawn);
}

void Rewind(const GameObject& object, float startTime) {
  // Enabled first, because Reset may hide the pickup again if it was taken before startTime.
  if (Renderer* renderer = object.Get<Renderer>()) renderer->SetEnabled(true);
  if (Collider* collider = object.Get<Collider>()) collider->SetEnabled(true);
  if (Collectable* pickup = object.Get<Collectable>()) pickup->Reset(startTime);
  for (const auto& child : object.Children()) Rewind(*child, startTime);
}

}  // namespace

void SegmentScript::Awake() {
  if (!AllowsCollectables) {
    for (const CollectableSpot& spot : collectableSpots) {
      if (spot.placementSpot) spot.placementSpot->SetActive(false);
    }
  }
  AutoAssignSegmentSideParam();
}

void SegmentScript::AutoAssignSegmentSideParam() {
  using enum Constants::SegmentSidesConnection;
  if (segmentSidesParams != Auto) return;
  // The first marker child found decides; High is what remains when none of the three exists.
  segmentSidesParams = Object().Find("LowSide 1")     ? Low
                       : Object().Find("LowtoHigh 1") ? LowToHigh
                       : Object().Find("HightoLow 1") ? HighToLow
                                                      : High;
}

void SegmentScript::Setup(bool, EyeCandy eyeCandy, bool) {
  SetupCollectables();
  RemovePotentialObjects();
  SetupEyeCandy(eyeCandy);
}

void SegmentScript::SetupCollectables() {
  if (!AllowsCollectables || !addCollectable) return;
  SpotsInUse.clear();
  for (const CollectableSpot& spot : collectableSpots) {
    // The weight is the chance of use: at 0.3, a draw of 0.2 keeps the spot and 0.5 turns it off.
    // For a spot with a path, its parent is turned off instead.
    if (!spot.placementSpot) {
      Logger::Log(this, "Setup collectables seg:" + Object().name + "allowcollTruecs.placementspot == null");
    } else if (Random::Value() >= spot.weight) {
      (spot.hasPath ? *spot.placementSpot->Parent() : *spot.placementSpot).SetActive(false);
    } else {
      SpotsInUse.push_back(spot);
      const CollectableTemplatePtr placed = addCollectable(*spot.placementSpot, SetupExclusions(spot));
      // Recorded even when nothing was placed, so that each spot in use has an entry; collectables
      // takes only real pickups.
      pickupDecisions.push_back(placed ? placed->name : "");
      if (placed) collectables.push_back(placed);
      HideMarker(*spot.placementSpot);
    }
  }
}

std::vector<std::string> SegmentScript::SetupExclusions(const CollectableSpot& spot) {
  std::vector<std::string> excluded;
  if (spot.PickupPool < 0) return excluded;
  for (std::size_t kind = 0; kind < std::size(kPickupNames); ++kind) {
    // Each kind has one bit. Pool 5 is binary 101, so kinds 0 and 2 may appear and the others are
    // excluded; a negative pool has already returned with nothing excluded.
    if (!(spot.PickupPool & 1 << kind)) excluded.emplace_back(kPickupNames[kind]);
  }
  return excluded;
}

void SegmentScript::RemovePotentialObjects() {
  std::vector<int> kept;
  std::vector<int> removed;
  for (int index = 0; index < std::ssize(RandomisedObjects); ++index) {
    (Random::Value() < RandomisedObjects[index].weight ? kept : removed).push_back(index);
  }
  if (setLimits) KeepWithinLimits(kept, removed);
  for (const int index : removed) {
    removedObjets.push_back(index);
    if (const Ref<GameObject> prop = RandomisedObjects[index].SceneObject) Destroy(*prop);
  }
}

void SegmentScript::KeepWithinLimits(std::vector<int>& kept, std::vector<int>& removed) {
  minSpawned = std::max(minSpawned, 0);
  // The minimum wins over both the maximum and the number of props. With 5 props, a range of 7 to
  // 9 becomes 7 to 7, and the second loop ends when removed is empty, with all 5 kept.
  maxSpawned = std::max(std::min(maxSpawned, static_cast<int>(RandomisedObjects.size())), minSpawned);
  while (std::ssize(kept) > maxSpawned) MoveOneAtRandom(kept, removed);
  while (std::ssize(kept) < minSpawned && !removed.empty()) MoveOneAtRandom(removed, kept);
}

void SegmentScript::SetupEyeCandy(EyeCandy eyeCandy) {
  if (!hasEyeCandy) return;
  if (eyeCandy > EyeCandy::Full) throw std::out_of_range("eyeCandy");
  EYE_CANDY->SetActive(eyeCandy != EyeCandy::None);
  if (eyeCandy != EyeCandy::None) EYE_CANDY_FULL->SetActive(eyeCandy == EyeCandy::Full);
}

void SegmentScript::SetSnowExplosionColor(Color color) {
  for (HumpTrigger* hump : Object().GetAllInChildren<HumpTrigger>()) hump->SetColor(color);
}

void SegmentScript::FixLastSpawnedSegmentOnBossKill() {
  for (const Ref<GameObject>& object : DISABLE_OBJECTS) {
    if (object) object->SetActive(false);
  }
  for (const Ref<Collider>& collider : DISABLE_TRIGGERS) {
    if (collider) collider->isTrigger = false;
  }
  for (const Ref<GameObject>& object : ENABLE_OBJECTS) {
    if (object) object->SetActive(true);
  }
}

void SegmentScript::Crash() {
  // Cleared first, so that a second call does not list the pieces twice.
  MovingPieces.clear();
  for (PathTriggerScript* piece : Object().GetAllInChildren<PathTriggerScript>()) MovingPieces.emplace_back(piece);
}

std::vector<recordedObject*> SegmentScript::GetRecObstacles() const {
  return Object().GetAllInChildren<recordedObject>();
}

void SegmentScript::ResetReplay(float StartTime) {
  for (const CollectableSpot& spot : collectableSpots) {
    if (!spot.placementSpot) continue;
    Rewind(*spot.placementSpot, StartTime);
    // Rewind has just enabled the marker's renderer along with the rest.
    HideMarker(*spot.placementSpot);
  }
  for (const Ref<PathTriggerScript>& piece : MovingPieces) {
    if (piece) piece->SetupReplay(StartTime);
  }
}

}  // namespace Pelmar
