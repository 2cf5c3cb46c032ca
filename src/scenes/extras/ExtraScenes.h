#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Core {
class IStateHolder;
}

namespace Pelmar::Scenes {

/// The practice slope. It stands alone, before the loading screen and without the backend.
void BuildTutorialScene(GameObject& scene);

/// The photo mode, in the simulated room.
void BuildARScene(GameObject& scene);
/// The question that comes before it.
void BuildPermissionSheet(GameObject& root);

/// A level to try things out on, with the developers' panels, and the hub that it needs.
void BuildTestRunScene(GameObject& scene);
IStateHolder& BuildTestRunStateHolder(GameObject& root);

}  // namespace Pelmar::Scenes
