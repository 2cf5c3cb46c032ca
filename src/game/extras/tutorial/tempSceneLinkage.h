#pragma once

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// A developer's button to one of two scenes, which whoever uses it has to register.
class tempSceneLinkage : public Component {
 public:
  void swapScene() const {
    World::Get<SceneManager>().LoadAsync(goToMainScene ? "MainScene" : "MainSceneDev", SceneManager::LoadMode::Single);
  }

  bool goToMainScene = true;
};

}  // namespace Pelmar
