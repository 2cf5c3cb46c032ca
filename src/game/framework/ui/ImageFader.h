#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// Fades an object's image, always the whole way. It is added on the object's first fade.
class ImageFader : public Component {
 public:
  /// `onCompleted` doesn't run if another fade replaces this one.
  static void StartFadeOnObject(GameObject& object, bool fadeIn, Action onCompleted = {});
  static void StartFadeOnObject(Component& component, bool fadeIn, Action onCompleted = {}) {
    StartFadeOnObject(component.Object(), fadeIn, std::move(onCompleted));
  }

  float duration = 0.2f;
  float targetAlpha = 1;

 private:
  Tween fade;
};

}  // namespace Pelmar
