#pragma once

#include "game/framework/GameTypes.h"

namespace Pelmar {

class AbstractLevelUI;

/// Which display each kind of level has.
struct LevelUIDescriptor {
  struct LevelUI {
    Map::LevelType LevelType;
    Engine::Template<AbstractLevelUI> Template;
  };

  /// Empty for a kind without a row.
  Template<AbstractLevelUI> operator[](LevelType type) const {
    for (const LevelUI& row : levelUis) {
      if (row.LevelType == type) return row.Template;
    }
    return {};
  }

  std::vector<LevelUI> levelUis;
};

}  // namespace Pelmar
