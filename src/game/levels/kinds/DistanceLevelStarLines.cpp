/*
 * Puts star lines on the track as the player nears them and keeps them for a joint cleanup.
 * SpansOf supplies the distance pairs by which the level kinds detect a star being passed.
 */
#include "game/levels/kinds/DistanceLevelStarLines.h"

#include "game/run/GameEngine.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Core::inline Levels {

void DistanceLevelStarLines::InstantiateStarLine(int distance, int starDistance, const std::string& text,
                                                 Ref<GameObject>& line) {
  constexpr float kAboveGround = 0.05f;
  const RunStatistics& run = RunStatistics::Instance();
  const auto engine = GameEngine::Instance();
  // With the default zone of 50, the line for a star at 200 appears once the distance reaches 150.
  if (line || !starsLineTemplate || !engine || static_cast<float>(starDistance - distance) > distanceLineBufferZone)
    return;
  if (starDistance <= run.SkippedDistance()) return;  // the skip draws its own
  const auto build = [&](GameObject& root) {
    root.SetPosition({engine->xoffset, engine->verticalOffset + kAboveGround, run.PlaceOf(starDistance)});
    starsLineTemplate(root, text);
  };
  // Filling the caller's reference is what stops the next call from building the same line again.
  line = Instantiate(build, engine->Track());
  starLines.push_back(line);
}

void DistanceLevelStarLines::Cleanup() {
  // The list is emptied before the loop, so a second call finds nothing to destroy.
  for (const Ref<GameObject>& line : std::exchange(starLines, {})) {
    if (line) Destroy(*line);
  }
}

Stream<DistanceSpan> SpansOf(const Stream<int>& distance) {
  return distance.Select([last = 0](int now) mutable { return DistanceSpan{std::exchange(last, now), now}; });
}

}  // namespace Pelmar::Core::inline Levels
