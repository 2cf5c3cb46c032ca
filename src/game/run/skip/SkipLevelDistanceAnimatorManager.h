/*
 * Shows and hides a noise image by fading its alpha, with one tween at a time so that opposite
 * fades never compete.
 */
#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// Fades a veil of static noise in and out.
class SkipLevelDistanceAnimatorManager : public Component {
 public:
  void ShowMe() {
    Object().SetActive(true);
    Fade(0, 1);
  }

  void HideMe(bool instant = false) {
    // Finishes a running fade first, so no tween is left to change the veil after an instant hide.
    fade.Complete();
    if (instant) return Object().SetActive(false);
    Fade(1, 0).OnComplete([this] { Object().SetActive(false); });
  }

  Ref<UiImage> staticNoiseImage;

 private:
  Tween Fade(float from, float to) {
    constexpr float kSeconds = 0.5f;
    fade.Kill();
    staticNoiseImage->color.a = from;
    return fade = Tweens::Fade(*staticNoiseImage, to, kSeconds).OwnedBy(UntilDestroyed());
  }

  Tween fade;
};

}  // namespace Pelmar
