#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class GameEngine;
class RecPanelManager;

namespace Scenes {

/// The run's recorder and its replay, which a button of `endScreen` leads to.
void BuildReplay(GameObject& root, GameEngine& engine, GameObject& endScreen);
/// The pages over the replay, hidden. Takes the camera that its status line belongs to.
RecPanelManager& BuildReplayPanel(GameObject& root, GameObject& recordCamera);

}  // namespace Scenes
}  // namespace Pelmar
