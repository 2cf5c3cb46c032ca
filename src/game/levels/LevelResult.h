#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Core::inline Levels {

enum class LevelResultType { Success, Fail };

/// How a run ended.
struct LevelResult {
  LevelResultType Result = LevelResultType::Fail;
  /// Metres, milliseconds, items or gates, by the level's kind.
  int MainObjectiveValue = 0;
  int Distance = 0;
  /// Milliseconds.
  int Duration = 0;
  bool IsDead = false;
};

}  // namespace Pelmar::Core::inline Levels
