#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/Game.h"

namespace Pelmar::Run::inline TapToPlay {

/// A line of advice that fades in and out.
class TapToPlayOnboardText : public Component {
 public:
  void Display(std::string message) {
    text->text = std::move(message);
    FadeTo(1);
  }
  void Hide() { FadeTo(0); }

  Ref<Label> text;
  float duration = 0.2f;

 private:
  void FadeTo(float alpha) {
    fade.Kill();
    fade = Tweens::Fade(*text, alpha, duration);
  }

  Tween fade;
};

}  // namespace Pelmar::Run::inline TapToPlay
