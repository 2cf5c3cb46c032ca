/*
 * Shrinks the target on a press, brings it back on release and lets it bounce on a click. The base
 * scale is taken only from an accepted press and all factors multiply it, so repeated presses
 * don't add up.
 */
#include "game/framework/ui/GraphicsPressScaleAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Control.h"

namespace Pelmar {
using namespace Engine;

void GraphicsPressScaleAnimation::OnPointerDown(const Touch&) {
  auto* control = Object().Get<Control>();
  // A press in the middle of a bounce would take the wrong scale for its base.
  clickBounces = !held && !animation && (!control || control->IsResponsive());
  if (!clickBounces) return;
  held = true;
  baseScale = Target().LocalScale();
  Play({{minFactor, 1}});
}

void GraphicsPressScaleAnimation::OnPointerUp(const Touch&) {
  if (std::exchange(held, false)) Play({{1, 1}});
}

void GraphicsPressScaleAnimation::OnClick(const Touch&) {
  // Play kills whatever the release has started, so the bounce sets out from the scale reached.
  if (std::exchange(clickBounces, false)) Play({{magFactor, 2}, {1, 1}});
}

void GraphicsPressScaleAnimation::OnDisable() {
  // Left halfway, the scale would become the base of the next press.
  if (held || animation) Target().SetLocalScale(baseScale);
  animation.Kill();
  held = clickBounces = false;
}

void GraphicsPressScaleAnimation::Play(std::initializer_list<std::pair<float, float>> factorsAndSteps) {
  animation.Kill();
  const Sequence sequence(UntilDestroyed());
  for (const auto& [factor, steps] : factorsAndSteps) {
    sequence.Append(Tweens::Scale(Target(), baseScale * factor, steps * animationStepDuration));
  }
  // Real time, so that buttons also react while the game's clock is paused.
  animation = sequence.SetClock(Clock::Real);
}

}  // namespace Pelmar
