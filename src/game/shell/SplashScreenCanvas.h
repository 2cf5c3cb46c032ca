#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/CanvasGroupFader.h"

namespace Pelmar::Core {

/// What the loading screen shows. Only the task manager drives it.
class SplashScreenCanvas : public Component {
 public:
  float FadeDuration() const { return canvasGroupFader->Duration(); }
  bool IsShown() const { return canvasGroupFader->Object().ActiveSelf(); }
  void SetProgressbarVisible(bool visible) { proressbarContainer->SetActive(visible); }
  void AdjustProgress(float progress) { progressbar->fillAmount = Math::Clamp01(progress); }
  void SetDescription(std::string text) { description->text = std::move(text); }
  Stream<> FadeIn(float delay) { return Pelmar::FadeIn(*canvasGroupFader, delay); }
  Stream<> FadeOut(float delay) { return Pelmar::FadeOut(*canvasGroupFader, delay); }
  /// Emits once, and takes the reason away, when the player asks to try again.
  Stream<> ShowFailure(std::string reason);

  Ref<GameObject> proressbarContainer;
  Ref<UiImage> progressbar;
  Ref<Label> description;
  Ref<CanvasGroupFader> canvasGroupFader;
  Ref<RectTransform> loaderImgRT;
  Ref<GameObject> failure;
  Ref<Label> failureReason;
  Ref<Button> retryButton;

 protected:
  void Awake() override;
};

}  // namespace Pelmar::Core
