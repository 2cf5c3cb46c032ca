/*
 * Loads MainScene or MainSceneDev asynchronously, as goToMainScene says, in place of what is
 * loaded now.
 */
#include "game/extras/tutorial/tempSceneLinkage.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace Pelmar {

void tempSceneLinkage::swapScene() const {
  World::Get<SceneManager>().LoadAsync(goToMainScene ? "MainScene" : "MainSceneDev", SceneManager::LoadMode::Single);
}

}  // namespace Pelmar
