#pragma once

#include <functional>

#include "game/shell/audio/AudioManager.h"

namespace Pelmar::Scenes {

/// The audio service with every sound of the built-in catalogue. A damaged sound is logged and stays silent.
AudioManager& BuildAudioManager(GameObject& root, std::function<PlayerLocalData&()> localData);

}  // namespace Pelmar::Scenes
