#pragma once

#include "engine/scene/Component.h"

namespace Pelmar {

/// Plays the click sound for the button on its object. Add it after the button.
class ButtonClickSoundPlayer : public Engine::Component {
 protected:
  void OnAttached() override;
};

}  // namespace Pelmar
