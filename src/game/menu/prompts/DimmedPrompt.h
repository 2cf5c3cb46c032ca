#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// A prompt that first darkens the screen and then shows its panel. It sits on an object that stays awake.
class DimmedPrompt : public Component {
 public:
  Ref<UiImage> bgimg;
  Ref<GameObject> contentObject;
  /// The background's alpha when it is fully there.
  float dimAlpha = 1;

 protected:
  /// `popup` holds the background and the content.
  void Open(GameObject& popup);
  void Close(GameObject& popup);
  /// Hides it at once.
  void Dismiss(GameObject& popup);

 private:
  Tween Dim(float from, float to);

  Bag animation;
};

}  // namespace Pelmar
