#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/framework/Game.h"

namespace Pelmar::Run::inline TapToPlay {

/// A line of advice that fades in and out.
class TapToPlayOnboardText : public Component {
 public:
  void Display(std::string message);
  void Hide();

  Ref<Label> text;
  float duration = 0.2f;

 private:
  void FadeTo(float alpha);

  Tween fade;
};

}  // namespace Pelmar::Run::inline TapToPlay
