/*
 * Fades a background in before the content appears, and on closing hides the content partway
 * through the fade out. The fades and the timer share one bag, so emptying it cancels whatever was
 * still under way.
 */
#include "game/menu/prompts/DimmedPrompt.h"

#include "engine/rx/Rx.h"
#include "engine/scene/GameObject.h"

namespace Pelmar {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kContentLingers = 0.2f;

}  // namespace

void DimmedPrompt::Open(GameObject& popup) {
  // Also stops a close that is under way, whose timer and fade would hide the new prompt.
  Dismiss(popup);
  popup.SetActive(true);
  bgimg->color.a = 0;
  Dim(0, dimAlpha).OnComplete([this] { contentObject->SetActive(true); });
}

void DimmedPrompt::Close(GameObject& popup) {
  // Otherwise the end of an unfinished fade in would show the content again.
  animation.Clear();
  Rx::Timer(kContentLingers, Clock::Real).Subscribe(animation, [this] { contentObject->SetActive(false); });
  Dim(dimAlpha, 0).OnComplete([&popup] { popup.SetActive(false); });
}

void DimmedPrompt::Dismiss(GameObject& popup) {
  animation.Clear();
  popup.SetActive(false);
  contentObject->SetActive(false);
}

Tween DimmedPrompt::Dim(float from, float to) {
  return Tween::Value(animation, from, to, kFadeSeconds, [this](float alpha) { bgimg->color.a = alpha; })
      .SetClock(Clock::Real);
}

}  // namespace Pelmar
