#pragma once

#include "game/framework/Holders.h"
#include "game/run/hud/CommonGameUIView.h"

namespace Pelmar {

/// Shows and hides what every run shows, and opens the pause menu from it.
class CommonGameUIController : public BehaviourSingleton<CommonGameUIController> {
 public:
  void Display(CommonGameUIView::Options options = CommonGameUIView::Options::None);
  void Hide();

  Ref<CommonGameUIView> view;

 private:
  void Start() override;
};

}  // namespace Pelmar
