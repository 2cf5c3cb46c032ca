#pragma once

#include "engine/rx/Broker.h"
#include "game/levels/Level.h"
#include "game/levels/LevelResult.h"

/// What the screens tell the flows, through the Broker.
namespace Pelmar::Core::inline Flows::inline Messages {

struct CoreStartMessage {
  Core::Mode Mode = Core::Mode::Menu;
};
/// Before the menu queues its loading tasks.
struct MenuSceneStartingMessage {};
/// Once the loading screen is gone.
struct MenuSceneStartedMessage {};
struct RunSceneStartedMessage {};
struct ARSceneStartedMessage {};
struct DisplayTapToStartMessage {};
struct EndRunMessage {
  Core::LevelResult LevelResult;
};
struct LevelClickedMessage {
  Map::LevelPtr Level;
};
struct MapDisplayedMessage {};
struct MenuButtonClickedMessage {};
struct LevelCompletedHidingMessage {};
struct ShopDataReceivedMessage {};
struct CharactersDisplayingMessage {};
struct CharactersInfoPopupDisplaingMessage {};
struct ItemEquippingMessage {};
struct ItemEquippedMessage {};
struct ItemUpgradingMessage {};
struct ItemUpgradedMessage {};
/// A purchase or an upgrade has not come off.
struct ItemRefusedMessage {};

}  // namespace Pelmar::Core::inline Flows::inline Messages
