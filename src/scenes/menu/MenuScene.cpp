/*
 * Assembles the menu scene, with a child object for the entry point and one for each group of
 * screens or popups. BuildHome must run before the shop, the fortune wheel and the experience
 * animation, which need the balance targets that it returns.
 */
#include "scenes/menu/MenuScene.h"

#include "game/shell/EntryPoints.h"
#include "scenes/menu/HomeLayout.h"
#include "scenes/menu/LevelDetailsLayout.h"
#include "scenes/menu/MapLayout.h"
#include "scenes/results/ResultsScenes.h"
#include "scenes/shop/ShopScenes.h"
#include "scenes/shop/characters/CharactersLayout.h"
#include "scenes/social/SocialScenes.h"

namespace Pelmar::Scenes {

void BuildMenuScene(GameObject& scene) {
  scene.AddChild("EntryPoint").Add<Menu::EntryPoint>();
  const BalanceTargets balances = BuildHome(scene.AddChild("Home"));
  BuildMap(scene.AddChild("Map"));
  BuildLevelDetails(scene.AddChild("LevelDetails"));

  BuildCharacters(scene.AddChild("Characters"));

  BuildShopScreen(scene.AddChild("Shop"), balances);
  BuildFortuneWheel(scene.AddChild("FortuneWheel"), balances);
  BuildShopPopups(scene.AddChild("ShopPopups"));
  // Dereferences exp, which BuildProfile has set to the level emblem by now.
  BuildExpAnimation(scene.AddChild("ExpAnimation"), *balances.exp);

  BuildLevelCompleted(scene.AddChild("LevelCompleted"));

  BuildSettings(scene.AddChild("Settings"));
  BuildNewsPrompt(scene.AddChild("News"));
}

}  // namespace Pelmar::Scenes
