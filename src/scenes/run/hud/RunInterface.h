#pragma once

#include "game/run/hud/LevelUIDescriptor.h"

/// Everything that lies over the slope before and during a run.
namespace Pelmar::Scenes {

/// All of the below that lives in the scene, each on a canvas of its own.
void BuildRunInterface(GameObject& scene);

void BuildTapToPlay(GameObject& root);
void BuildSkipDistance(GameObject& root);
void BuildPauseMenu(GameObject& root);
LevelUIDescriptor LevelDisplays();

}  // namespace Pelmar::Scenes
