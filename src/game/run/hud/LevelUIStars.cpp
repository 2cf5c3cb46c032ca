/*
 * Turns an objective's value into a fill from 0 to 1 and lights the stars it reaches. The
 * extensions read value and thresholds from the loaded level, the progress functions do the sums,
 * and SetProgress draws the result.
 */
#include "game/run/hud/LevelUIStars.h"

#include "engine/ui/UiImage.h"
#include "game/levels/LevelDescriptor.h"
#include "game/run/hud/AbstractLevelUI.h"
#include "game/run/hud/Hop.h"

namespace Pelmar {

void LevelUIStars::SetProgress(float progress) {
  constexpr float kWonStarScale = 1.9f;
  fill->fillAmount = progress;
  for (const Mark& mark : marks) {
    const bool held = progress >= mark.from;
    // Tested before SetActive below, so a star hops only as it turns on.
    if (held && !mark.gold->ActiveSelf()) Hop(*mark.gold, kWonStarScale);
    mark.gold->SetActive(held);
  }
}

float StarProgress(int value, int star1, int star2, int star3) {
  // With stars at 10, 20 and 40, a value of 30 gives (2 + 0.5) / 3, about 0.83. The max keeps
  // equal thresholds from dividing by zero.
  const auto within = [value](float thirds, int low, int high) {
    const float share = static_cast<float>(value - low) / static_cast<float>(std::max(high - low, 1));
    return std::clamp((thirds + share) / 3, 0.0f, 1.0f);
  };
  if (value >= star3) return 1;
  if (value >= star2) return within(2, star2, star3);
  return value >= star1 ? within(1, star1, star2) : within(0, 0, star1);
}

float TimeStarProgress(int milliseconds, int star1, int star2, int star3) {
  // The best time is the shortest, so the thresholds go in reversed. With stars at 60000, 40000
  // and 20000, a time of 50000 gives 1 - 2.5 / 3, about 0.17.
  return 1 - StarProgress(milliseconds, star3, star2, star1);
}

void LevelUIStarsExtensions::SetStarsFromLevelDescriptor(LevelUIStars& stars) {
  if (const LevelDescriptor* level = LoadedLevelDescriptor()) {
    stars.SetProgress(StarProgress(level->MainObjective().Value(), level->Star1(), level->Star2(), level->Star3()));
  }
}

void LevelUIStarsExtensions::SetStarsForTimetrialLevelDescriptor(LevelUIStars& stars) {
  if (const LevelDescriptor* level = LoadedLevelDescriptor()) {
    stars.SetProgress(TimeStarProgress(level->MainObjective().Value(), level->Star1(), level->Star2(), level->Star3()));
  }
}

}  // namespace Pelmar
