#pragma once

#include "engine/ui/UiImage.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// An image with two looks.
class UIToggle : public Component {
 public:
  void ToggleOn() { buttonImage->sprite = On; }
  void ToggleOff() { buttonImage->sprite = Off; }

  SpritePtr On;
  SpritePtr Off;
  Ref<UiImage> buttonImage;
};

}  // namespace Pelmar
