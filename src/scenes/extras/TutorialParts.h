#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class TutorialSceneEngine;

namespace Scenes {

/// One square of the practice slope, with its snowmen. `root` is already in its place.
void BuildPracticeTile(GameObject& root);
/// The tap area, the speech bubble, the buttons and the fader.
void BuildTutorialInterface(GameObject& root, TutorialSceneEngine& engine);

}  // namespace Scenes
}  // namespace Pelmar
