#pragma once

#include "engine/ui/Label.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::EndScreen {

struct EndScreenSkinModel {
  std::string MainObjective, Time, Star1, Star2, Star3;
};

/// A run's figures and the stars' thresholds, dressed for one kind of level.
class EndScreenSkin : public AbstractView<EndScreenSkinModel> {
 public:
  using Model = EndScreenSkinModel;

  Ref<Label> mainObjective, time, star1, star2, star3;

 protected:
  void Refresh() override {
    mainObjective->text = model.MainObjective;
    time->text = model.Time;
    star1->text = model.Star1;
    star2->text = model.Star2;
    star3->text = model.Star3;
  }
};

}  // namespace Pelmar::EndScreen
