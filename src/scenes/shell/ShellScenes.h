#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// The first scene, which stays for good: the loading screen, the scene loader and the input lock.
void BuildSplashScreenScene(GameObject& scene);

/// What lasts from a start to a restart: the hub, the flows, the rider, sound, the shop catalogue and what may pop up
/// over any scene.
void BuildCoreScene(GameObject& scene);

}  // namespace Pelmar::Scenes
