/*
 * Moves an object's CanvasGroup to full or zero alpha and keeps its active state in step. A new
 * fade kills the running one and, unless forced, goes on from the alpha reached.
 */
#include "game/framework/ui/CanvasGroupFader.h"

#include "engine/rx/Subject.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar {

Stream<> CanvasGroupFader::StartFadeOnObject(GameObject& object, bool fadeIn, bool force, float delay) {
  return object.GetOrAdd<CanvasGroupFader>().Fade(fadeIn, force, delay);
}

Stream<> CanvasGroupFader::Fade(bool fadeIn, bool force, float delay) {
  fade.Kill();
  auto& group = Object().GetOrAdd<CanvasGroup>();
  const float target = fadeIn ? 1 : 0;
  if (force) group.alpha = 1 - target;
  // A sleeping object counts as faded out, whatever its alpha.
  if (fadeIn ? Object().ActiveSelf() && group.alpha == 1 : !Object().ActiveSelf() || group.alpha == 0) {
    Object().SetActive(fadeIn);
    return {};
  }

  Subject<> ended;
  // The time shrinks with the distance: from alpha 0.25 to 1 at a duration of 0.2 takes 0.15
  // seconds.
  fade = Tweens::Fade(group, target, std::abs(target - group.alpha) * duration)
             .SetDelay(delay)
             .SetClock(clock)
             .OwnedBy(UntilDestroyed())
             .OnComplete([this, fadeIn, ended] {
               if (!fadeIn) Object().SetActive(false);
               ended.Resolve();
             });
  Object().SetActive(true);
  return ended;
}

}  // namespace Pelmar
