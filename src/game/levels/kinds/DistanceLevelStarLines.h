#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "game/framework/Game.h"
#include "game/framework/utils/Extensions.h"

namespace Pelmar::Core::inline Levels {

/// Builds a line across the track that shows `text`.
using StarLineTemplate = std::function<void(GameObject& root, const std::string& text)>;

/// The lines on the track that mark where a star is won.
class DistanceLevelStarLines {
 public:
  /// Does nothing while `distance` is too far from the star's, or `line` exists.
  void InstantiateStarLine(int distance, int starDistance, const std::string& text, Ref<GameObject>& line);
  void Cleanup();

  StarLineTemplate starsLineTemplate;
  /// How far ahead a line appears.
  float distanceLineBufferZone = 50;

 private:
  std::vector<Ref<GameObject>> starLines;
};

/// Each value with the one before it, from (0, 0).
Stream<DistanceSpan> SpansOf(const Stream<int>& distance);

}  // namespace Pelmar::Core::inline Levels
