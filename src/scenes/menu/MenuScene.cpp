#include "scenes/menu/MenuScene.h"

#include "game/shell/EntryPoints.h"
#include "scenes/menu/HomeLayout.h"
#include "scenes/menu/LevelDetailsLayout.h"
#include "scenes/menu/MapLayout.h"
#include "scenes/shop/characters/CharactersLayout.h"

namespace Pelmar::Scenes {

void BuildMenuScene(GameObject& scene) {
  scene.AddChild("EntryPoint").Add<Menu::EntryPoint>();
  [[maybe_unused]] const BalanceTargets balances = BuildHome(scene.AddChild("Home"));
  BuildMap(scene.AddChild("Map"));
  BuildLevelDetails(scene.AddChild("LevelDetails"));

  BuildCharacters(scene.AddChild("Characters"));

  // PENDING(shop): the shop and wheel tabs, and the purchase and reward popups

  // PENDING(results): the level-completed overlay

  // PENDING(social): settings and prompts
}

}  // namespace Pelmar::Scenes
