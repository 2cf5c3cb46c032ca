#pragma once

#include <cstdint>
#include <string_view>

#include "game/framework/Game.h"

/// The enumerations that the whole game shares. Their numbers travel to the backend and into saved files.
namespace Pelmar {

namespace Map {
enum class LevelType { Endless, Timetrial, CollectItems, Checkpoints, Distance, Boss };
}
using Map::LevelType;

namespace Core {

/// Each is also the name of a scene.
enum class Mode { Menu, Run, TestRun, AR };
enum class ItemRarity { Common, Rare, Epic, Legendary };
enum class ShopItemCategory { Characters, Backpacks, Headwear, Eyewear, Gear, Gloves, Gems, Coins, Presents, Lives };
/// How many optional effects a run shows.
enum class EyeCandy : std::uint8_t { None, Some, Full };

/// Throws std::out_of_range for a number that is no mode.
std::string_view NameOf(Mode mode);
/// Numbers outside the table are clamped.
std::string_view NameOf(ItemRarity rarity);
std::string_view NameOf(LevelType type);

}  // namespace Core

namespace Scenes {
inline constexpr char kSplashScreen[] = "SplashScreen";
inline constexpr char kCore[] = "Core";
}  // namespace Scenes

}  // namespace Pelmar
