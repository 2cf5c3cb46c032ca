/*
 * Turns a level's three star thresholds into the rows of the objectives view.
 */
#include "game/menu/details/LevelObjectivesController.h"

#include "game/framework/Constants.h"

namespace Pelmar::LevelObjectives {

void LevelObjectivesController::Display(const Map::Level& level) {
  const auto row = [&level](int rank, int threshold) -> LevelDetails::LevelObjectivesStarModel {
    // With 2 stars held, the rows of rank 1 and 2 count as met and the third doesn't.
    return {Constants::GetStarsAchievmentFormatted(level.LevelType, threshold, level.TimeConstraint), rank,
            level.NumStars};
  };
  view->Object().SetActive(true);
  view->SetModel({row(1, level.Star1), row(2, level.Star2), row(3, level.Star3)});
}

}  // namespace Pelmar::LevelObjectives
