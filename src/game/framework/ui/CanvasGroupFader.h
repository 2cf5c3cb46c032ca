#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// Fades a panel in (waking it first) or out (putting it to sleep at the end). It is added on an object's first fade.
class CanvasGroupFader : public Component {
 public:
  /// Emits when the fade ends, or only completes when there is nothing to do. A fade that another replaces never ends.
  /// `force` starts from the far end.
  static Stream<> StartFadeOnObject(GameObject& object, bool fadeIn, bool force = false, float delay = 0);
  static Stream<> StartFadeOnObject(Component& component, bool fadeIn, bool force = false, float delay = 0) {
    return StartFadeOnObject(component.Object(), fadeIn, force, delay);
  }
  float Duration() const { return duration; }

  /// Seconds for the whole way.
  float duration = 0.2f;
  /// Real, for a panel that has to fade while the game is paused.
  Clock clock = Clock::Game;

 private:
  Stream<> Fade(bool fadeIn, bool force, float delay);

  Tween fade;
};

inline namespace CanvasGroupFaderExtensions {
/// Of an object or a component.
template <class Target>
Stream<> FadeIn(Target& target, float delay = 0) {
  return CanvasGroupFader::StartFadeOnObject(target, true, false, delay);
}
template <class Target>
Stream<> FadeOut(Target& target, float delay = 0) {
  return CanvasGroupFader::StartFadeOnObject(target, false, false, delay);
}
}  // namespace CanvasGroupFaderExtensions

}  // namespace Pelmar
