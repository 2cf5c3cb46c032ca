/*
 * Draws the objectives, one row for each star.
 */
#include "game/menu/details/LevelObjectivesView.h"

namespace Pelmar::LevelDetails {

void LevelObjectivesStarView::Refresh() {
  for (int i = 0; const Ref<UiImage>& star : stars) {
    // A row of rank 2 shows its first two images and hides the rest, all with one sprite.
    star->Object().SetActive(i++ < model.Stars);
    star->sprite = model.StarsGot >= model.Stars ? goldStar : blueStar;
  }
  text->text = model.Text;
}

void LevelObjectivesView::Refresh() {
  star1->SetModel(model.Star1);
  star2->SetModel(model.Star2);
  star3->SetModel(model.Star3);
}

}  // namespace Pelmar::LevelDetails
