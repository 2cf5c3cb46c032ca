#pragma once

#include "engine/scene/Component.h"

namespace Pelmar {

class AudioManager;

inline namespace AudioManagerExtensions {
/// Does nothing without an audio service.
void PlayButtonClick(AudioManager* audioManager);
}  // namespace AudioManagerExtensions

/// Plays the click sound for the button on its object. Add it after the button.
class ButtonClickSoundPlayer : public Engine::Component {
 protected:
  void OnAttached() override;
};

}  // namespace Pelmar
