#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/framework/Game.h"

namespace Pelmar::PopupText {

/// One notice on the screen. Its tweens are for the manager's sequences.
class PopupTextMessage : public Component {
 public:
  /// Also hides it, until it is displayed.
  void SetMessage(std::string message);
  Tween Display(float duration);
  /// Blinks from then on, with the replacement text if there is one.
  Tween Stay(std::string replacementText);

  Ref<Label> text;
};

}  // namespace Pelmar::PopupText
