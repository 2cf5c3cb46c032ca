#pragma once

#include "engine/ui/controls/Button.h"
#include "game/framework/Holders.h"
#include "game/framework/ui/CanvasGroupFader.h"

namespace Pelmar::RateUs {

class RateUsView : public Component {
 public:
  Stream<> RateUsClicked() const { return rateUsClickableArea->Clicked(); }
  Stream<> NotNoClicked() const { return notNow->Clicked(); }
  void Display() { FadeIn(*this); }
  void Hide() { FadeOut(*this); }

  Ref<Button> rateUsClickableArea;
  Ref<Button> notNow;
};

/// Asks for a rating at the end of a run, when the backend thinks that the moment is right.
class RateUsController : public BehaviourSingleton<RateUsController> {
 public:
  /// Does nothing without a store page.
  void Display();
  void Hide() { view->Hide(); }
  void OnRateUsClicked();
  void OnNotNowClicked() { Hide(); }

  Ref<RateUsView> view;

 protected:
  void Start() override;
};

}  // namespace Pelmar::RateUs
