#pragma once

#include "game/levels/Level.h"
#include "game/menu/details/LevelObjectivesView.h"

namespace Pelmar::LevelObjectives {

/// Shows what a level's three stars ask for.
class LevelObjectivesController : public Component {
 public:
  void Display(const Map::Level& level);
  void Hide() { view->Object().SetActive(false); }

  Ref<LevelDetails::LevelObjectivesView> view;
};

}  // namespace Pelmar::LevelObjectives
