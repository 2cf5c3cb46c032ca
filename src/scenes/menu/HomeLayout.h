#pragma once

#include "engine/ui/RectTransform.h"
#include "game/framework/Game.h"
#include "game/framework/ui/Submenu.h"

namespace Pelmar::Scenes {

/// These two bars lie over every tab's screen.
inline constexpr float kTopBarHeight = 176;
inline constexpr float kTabBarHeight = 140;
/// How far the active tab's icon is lifted, and how far it then stands above the bar with its badge: lists that
/// end there never have a tile half behind it.
inline constexpr float kActiveTabIconOffset = 46;
inline constexpr float kRaisedTabHeight = kActiveTabIconOffset + 10;
/// For the `Submenu` of a tab's screen.
inline constexpr float kTabFadeSeconds = 0.2f;

/// The top panel's icons, for currency to fly to and from.
struct BalanceTargets {
  Ref<RectTransform> coins, gems, lives, exp;
};

/// A tab's screen, as a child of `parent` named `name`: hidden until its tab opens, over the whole canvas, on the
/// picture `backdrop`, and fading as the tabs change. Returns its `Submenu`; the screen is the submenu's object.
Submenu& TabScreen(GameObject& parent, const std::string& name, std::string_view backdrop);

/// The frame of the menu: the top panel, the tab bar, and the backdrop behind the tabs' screens.
BalanceTargets BuildHome(GameObject& root);

}  // namespace Pelmar::Scenes
