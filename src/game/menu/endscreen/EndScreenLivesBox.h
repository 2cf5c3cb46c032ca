#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Game.h"

namespace Pelmar::EndScreen {

/// The player's lives, which follow the true number one pulse at a time.
class EndScreenLivesBox : public Component {
 public:
  /// With `lifeSpent` it begins with one more, and counts that life off.
  void Display(bool lifeSpent);

  Ref<UiImage> livesIcon;
  Ref<Button> livesAddButton;
  Ref<Label> livesAmount;

 private:
  void SetLivesAmount(int amount);
  Tween PulseLivesIcon();
  Tween AnimateLivesChange(int amount);
  void CatchUp();

  int shown = 0;
  bool counting = false;
};

}  // namespace Pelmar::EndScreen
