#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// The yeti that cheers whenever a setting changes.
class SettingsMascot : public Component {
 public:
  /// A hop that is under way plays on.
  void Animate();

  Ref<UiImage> image;
  SpritePtr cheering;

 private:
  Tween hop;
};

}  // namespace Pelmar
