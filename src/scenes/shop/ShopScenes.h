#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Engine {
class RectTransform;
}
namespace Pelmar::Core {
class CurrencyAnimation;
class CurrencyExpenseAnimation;
}  // namespace Pelmar::Core

namespace Pelmar::Scenes {

struct BalanceTargets;

/// The menu's two tabs.
void BuildShopScreen(GameObject& root, const BalanceTargets& balances);
void BuildFortuneWheel(GameObject& root, const BalanceTargets& balances);
/// The confirmation, the not-enough popup and the reward reveal. The menu and the run each have a set.
void BuildShopPopups(GameObject& root);
void BuildRewardReveal(GameObject& root);
void BuildExpAnimation(GameObject& root, RectTransform& target);
/// The ad manager, and the sheets of the test store and the house ad.
void BuildStoreServices(GameObject& root);

/// Each is a canvas of its own over everything else. `icon` is a sprite such as "icons/coin".
CurrencyAnimation& BuildFlyIn(GameObject& parent, std::string icon, RectTransform& target);
CurrencyExpenseAnimation& BuildFlyOut(GameObject& parent, std::string icon, RectTransform& source);

}  // namespace Pelmar::Scenes
