#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class UiImage;
}

/// The bar that shows how near the next star is. Each star has a third of it.
class LevelUIStars : public Component {
 public:
  struct Mark {
    /// Shown while the bar is at least this full.
    Ref<GameObject> gold;
    float from = 0;
  };

  void SetProgress(float progress);

  Ref<UiImage> fill;
  std::vector<Mark> marks;
};

/// 0 to 1, where more is better.
float StarProgress(int value, int star1, int star2, int star3);
/// From 1 at the start down to 0 at the first star's time.
float TimeStarProgress(int milliseconds, int star1, int star2, int star3);

/// These do nothing while no level is loaded.
inline namespace LevelUIStarsExtensions {
void SetStarsFromLevelDescriptor(LevelUIStars& stars);
void SetStarsForTimetrialLevelDescriptor(LevelUIStars& stars);
}  // namespace LevelUIStarsExtensions

}  // namespace Pelmar
