/*
 * Lays a floor of square tiles ahead of a moving rider and takes away the ones left behind. Begin
 * seeds the list of tiles with the start platform, queues its neighbours and starts a routine that
 * runs without end. That routine lays at most one queued tile every 0.1 seconds and then trims the
 * list, while EnqueueNewSegments may add to the same queue between its steps.
 */
#include "game/extras/tutorial/TutorialTiles.h"

#include <algorithm>
#include <array>

namespace Pelmar {
namespace {

constexpr float kSize = TutorialTiles::kSize;
constexpr float kSecondsPerTile = 0.1f;

std::array<Vec3, 5> Around(Vec3 place) {
  return {place + Vec3(-kSize, 0, 0), place + Vec3(-kSize, 0, kSize), place + Vec3(0, 0, kSize),
          place + Vec3(kSize, 0, kSize), place + Vec3(kSize, 0, 0)};
}

// Tiles are centred on multiples of kSize, so rounding finds the centre: x 149 becomes round(1.49)
// * 100 = 100.
Vec3 PlaceUnder(Vec3 point) { return {std::round(point.x / kSize) * kSize, 0, std::round(point.z / kSize) * kSize}; }

}  // namespace

void TutorialTiles::Begin() {
  AliveSegmentsQ = {StartPlatform};
  EnqueueNewSegments(Vec3(0));
  StartRoutine(SpawnTiles());
}

void TutorialTiles::EnqueueNewSegments(Vec3 localpos) {
  for (const Vec3& place : Around(localpos)) {
    if (!HasTile(place)) SpawnPositions.push_back(place);
  }
}

Routine TutorialTiles::SpawnTiles() {
  for (;;) {
    // A rider who only grazes the next tile never leaves the trigger of this one, and so never enters it again.
    if (SpawnPositions.empty()) EnqueueNewSegments(ReachedPlace());
    if (!SpawnPositions.empty()) {
      const Vec3 place = SpawnPositions.front();
      SpawnPositions.pop_front();
      // Checked again, since a place can be queued twice before its tile is laid.
      if (!HasTile(place)) {
        AliveSegmentsQ.push_back(originObject->Build([&](GameObject& root) {
          root.SetLocalPosition(place);
          tileTemplate(root);
        }));
      }
    }
    RemoveSpareTiles();
    co_await Seconds(kSecondsPerTile);
  }
}

void TutorialTiles::RemoveSpareTiles() {
  const Vec3 reached = ReachedPlace();
  const auto wanted = Around(reached);
  const auto isSpare = [&](const Ref<GameObject>& tile) {
    const Vec3 place = tile->LocalPosition();
    return place != reached && place != PlaceUnder(rider->Position()) && std::ranges::count(wanted, place) == 0;
  };
  while (AliveSegmentsQ.size() > MaxSegmentsAlive) {
    const auto oldest = std::ranges::find_if(AliveSegmentsQ, isSpare);
    // Every tile left is needed, so the list may stay over the limit rather than lose floor near
    // the rider.
    if (oldest == AliveSegmentsQ.end()) return;
    Destroy(**oldest);
    AliveSegmentsQ.erase(oldest);
  }
}

bool TutorialTiles::HasTile(Vec3 place) const {
  return std::ranges::any_of(AliveSegmentsQ, [place](const auto& tile) { return tile->LocalPosition() == place; });
}

// At z 63 this is round(0.49), still the tile at 0; at z 64, which is 14 past the edge at 50,
// round(0.5) gives the tile at 100.
Vec3 TutorialTiles::ReachedPlace() const { return PlaceUnder(rider->Position() - kForward * kReachedAfter); }

}  // namespace Pelmar
