#pragma once

#include "engine/ui/controls/Button.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// The base of the developers' cheat panels, which it keeps out of a player's reach.
class AbstractCheatPanel : public Component {
 public:
  Ref<GameObject> content;
  Ref<Button> toggleButton;

 protected:
  void Start() override { toggleButton->Object().SetActive(false); }
};

class StackTraceSetter : public Component {};

}  // namespace Pelmar
