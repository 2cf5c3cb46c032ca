#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// For the scene "Run", while a level is loaded. Its row "Buttons" has room for one more round button.
void BuildEndScreen(GameObject& root);
/// The rewards over the menu's map.
void BuildLevelCompleted(GameObject& root);
/// Says where a shared or saved picture went. The core scene has one.
void BuildSavedPictureCard(GameObject& root);

}  // namespace Pelmar::Scenes
