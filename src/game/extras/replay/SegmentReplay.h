#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class RecObjectManager;
class SegmentScript;

/// Rewinds the segments that are still standing: their pickups come back and their movers are re-armed.
class SegmentReplay : public Component {
 public:
  /// Takes every segment below `origin` into the replay.
  void SetSegmentQueue(GameObject& origin);
  void Reset(float startTime);

  Ref<RecObjectManager> recObjMan;

 private:
  void GenerateMap();

  Ref<GameObject> originObject;
  std::vector<Ref<SegmentScript>> ReplaySegs;
};

}  // namespace Pelmar
