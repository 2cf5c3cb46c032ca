#pragma once

/// Which canvas lies over which, across all scenes.
namespace Pelmar::Scenes::CanvasOrder {

/// The menu's screens, and the run's joystick and displays.
inline constexpr int kScreen = 0;
/// The home screen's top panel and tabs; the pause menu.
inline constexpr int kFrame = 10;
/// The end screen, and the rewards on the map.
inline constexpr int kResults = 20;
inline constexpr int kPopup = 30;
inline constexpr int kReward = 40;
inline constexpr int kFlyingCurrency = 50;
inline constexpr int kScreenMask = 60;
inline constexpr int kPrompt = 70;
inline constexpr int kNotice = 80;
inline constexpr int kLoading = 90;
/// The start waits on the loading screen for this one.
inline constexpr int kUpdatePrompt = 100;
/// What stands in for a phone's own sheets: store, ads, login, permissions.
inline constexpr int kServiceSheet = 110;

}  // namespace Pelmar::Scenes::CanvasOrder
