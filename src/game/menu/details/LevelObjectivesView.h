#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::LevelDetails {

struct LevelObjectivesStarModel {
  std::string Text;
  /// The row's rank: how many stars it shows.
  int Stars = 0;
  /// How many the player holds on the level.
  int StarsGot = 0;
};

/// One objective, with stars that are gold once it is met.
class LevelObjectivesStarView : public AbstractView<LevelObjectivesStarModel> {
 public:
  using Model = LevelObjectivesStarModel;

  Ref<Label> text;
  std::vector<Ref<UiImage>> stars;
  SpritePtr blueStar, goldStar;

 protected:
  void Refresh() override;
};

struct LevelObjectivesModel {
  LevelObjectivesStarModel Star1, Star2, Star3;
};

class LevelObjectivesView : public AbstractView<LevelObjectivesModel> {
 public:
  using Model = LevelObjectivesModel;

  Ref<LevelObjectivesStarView> star1, star2, star3;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::LevelDetails
