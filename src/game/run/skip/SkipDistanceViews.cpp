/*
 * Fills in the offer's buy button and its rows of stars from the models that SkipDistancePresenter
 * hands them.
 */
#include "game/run/skip/SkipDistanceViews.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"

namespace Pelmar::Run {
namespace {

// A count of zero or less hides all stars.
void ShowFirst(const std::vector<Ref<UiImage>>& stars, int count) {
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->Object().SetActive(i < count);
}

}  // namespace

void SkipDistanceButtonPresenter::Refresh() {
  coins->text = std::to_string(model.Coins);
  // With three stars won, two are shown, as the skip leads to the second.
  ShowFirst(stars, model.NumStars - 1);
  model.OnSkip.CanExecute().Subscribe(modelDisposables, [this](bool can) {
    button->Object().SetActive(can);
    hint->SetActive(!can);
  });
  button->Clicked().Subscribe(modelDisposables, [this] { model.OnSkip.Execute(); });
}

void SkipDistanceObjectivePresenter::Refresh() {
  // With two stars won, rows 1 and 2 turn gold and row 3 stays blue.
  const bool won = model.NumStars >= model.Star;
  ShowFirst(stars, model.Star);
  for (const Ref<UiImage>& star : stars) star->sprite = won ? goldStar : blueStar;
  checkmark->Object().SetActive(won);
}

}  // namespace Pelmar::Run
