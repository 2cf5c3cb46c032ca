#pragma once

#include <deque>

#include "game/framework/Game.h"

namespace Pelmar {

/// The practice slope's endless floor: square tiles, laid beside and ahead of the rider one at a time.
class TutorialTiles : public Component {
 public:
  static constexpr float kSize = 100;
  /// A tile counts as reached this far past its near edge, when the row before it is out of the camera's sight.
  static constexpr float kReachedAfter = 14;

  void Begin();
  /// Queues the missing tiles to the left of, ahead of and to the right of this place.
  void EnqueueNewSegments(Vec3 localpos);

  Ref<GameObject> rider;
  Ref<GameObject> StartPlatform;
  /// Its root is the "newsegment" trigger.
  std::function<void(GameObject& root)> tileTemplate;
  Ref<GameObject> originObject;
  std::size_t MaxSegmentsAlive = 6;

 private:
  Routine SpawnTiles();
  void RemoveSpareTiles();
  bool HasTile(Vec3 place) const;
  Vec3 ReachedPlace() const;

  std::deque<Vec3> SpawnPositions;
  /// Oldest first.
  std::deque<Ref<GameObject>> AliveSegmentsQ;
};

}  // namespace Pelmar
