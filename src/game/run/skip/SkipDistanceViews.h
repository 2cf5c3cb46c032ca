#pragma once

#include "engine/rx/ReactiveCommand.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Engine {
class Button;
class Label;
class UiImage;
}  // namespace Pelmar::Engine

/// The parts of the skip offer.
namespace Pelmar::Run {

struct SkipDistanceButtonModel {
  /// Won on the level. The skip goes to the one before the last.
  int NumStars = 0;
  int Coins = 0;
  ReactiveCommand<> OnSkip;
};

class SkipDistanceButtonPresenter : public AbstractPresenter<SkipDistanceButtonModel> {
 public:
  using Model = SkipDistanceButtonModel;

  std::vector<Ref<UiImage>> stars;
  Ref<Label> coins;
  Ref<Button> button;
  /// Stands in for the button while there is nothing to buy.
  Ref<GameObject> hint;

 private:
  void Refresh() override;
};

struct SkipDistanceObjectiveModel {
  int NumStars = 0;
  /// This row's, 1 to 3.
  int Star = 0;
};

class SkipDistanceObjectivePresenter : public AbstractPresenter<SkipDistanceObjectiveModel> {
 public:
  using Model = SkipDistanceObjectiveModel;

  std::vector<Ref<UiImage>> stars;
  SpritePtr goldStar;
  SpritePtr blueStar;
  Ref<UiImage> checkmark;

 private:
  void Refresh() override;
};

}  // namespace Pelmar::Run
