#include "scenes/menu/MenuScene.h"

#include "game/shell/EntryPoints.h"

namespace Pelmar::Scenes {

void BuildMenuScene(GameObject& scene) { scene.AddChild("EntryPoint").Add<Menu::EntryPoint>(); }

}  // namespace Pelmar::Scenes
