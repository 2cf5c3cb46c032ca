#pragma once

#include "engine/render/animation/AnimatorController.h"

namespace Pelmar::Scenes {

/// Idles, waves, rides, flies, cheers and sulks, on skis or a board. It starts idle.
Engine::AnimatorControllerPtr RiderAnimator();
/// Cheers without end.
Engine::AnimatorControllerPtr SpectatorAnimator();

}  // namespace Pelmar::Scenes
