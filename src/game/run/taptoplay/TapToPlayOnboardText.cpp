/*
 * Fades a line of advice in and out, killing the running fade first so that the latest of Display
 * and Hide wins.
 */
#include "game/run/taptoplay/TapToPlayOnboardText.h"

#include "engine/ui/UiTweens.h"

namespace Pelmar::Run::inline TapToPlay {

void TapToPlayOnboardText::Display(std::string message) {
  text->text = std::move(message);
  FadeTo(1);
}

void TapToPlayOnboardText::Hide() { FadeTo(0); }

void TapToPlayOnboardText::FadeTo(float alpha) {
  fade.Kill();
  fade = Tweens::Fade(*text, alpha, duration);
}

}  // namespace Pelmar::Run::inline TapToPlay
