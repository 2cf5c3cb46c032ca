/*
 * Small helpers for sorting items by short code, finding the slot a category is worn in, combining
 * button flags and scaling a stat to its bar. They keep no state, so they can be called in any
 * order.
 */
#pragma once

#include <stdexcept>
#include <string_view>

#include "game/framework/Constants.h"

/// What the screens that show items share.
namespace Pelmar::Characters {

inline namespace CharactersShopStringExtensions {
// The prefix tests are case-sensitive, and no code can pass more than one of them.
inline bool IsCharacterShortCode(std::string_view shortCode) { return shortCode.starts_with("CHARACTER_"); }
inline bool IsGearShortCode(std::string_view shortCode) { return shortCode.starts_with("GEAR_"); }
/// Headwear, eyewear and backpacks.
inline bool IsClosingShortCode(std::string_view shortCode) { return shortCode.starts_with("CLOTHING_"); }
inline bool IsEmbeddedAccessoryShortCode(std::string_view shortCode) { return shortCode.starts_with("GLOVES_"); }
}  // namespace CharactersShopStringExtensions

inline namespace CharactersShopEnumsExtensions {
/// Throws std::out_of_range for a category that can't be worn.
inline std::string ToSlot(ShopItemCategory virtualGoodsGroup) {
  switch (virtualGoodsGroup) {
    case ShopItemCategory::Characters: return Constants::CharacterSlot;
    case ShopItemCategory::Backpacks: return Constants::BackpackSlot;
    case ShopItemCategory::Headwear: return Constants::HatSlot;
    case ShopItemCategory::Eyewear: return Constants::GlassesSlot;
    case ShopItemCategory::Gear: return Constants::GearSlot;
    case ShopItemCategory::Gloves: return Constants::GlovesSlot;
    default: throw std::out_of_range("virtualGoodsGroup");
  }
}
}  // namespace CharactersShopEnumsExtensions

/// Flags.
enum class ButtonState { Default = 0, Hidden = 1, Disabled = 2 };

// A scoped enum has no | of its own. Hidden | Disabled gives 3.
constexpr ButtonState operator|(ButtonState a, ButtonState b) {
  return static_cast<ButtonState>(static_cast<int>(a) | static_cast<int>(b));
}

inline namespace PurchaseButtonStateExtensions {
// True when adding the flags changes nothing: for value 3 and flags 2, 3 | 2 is still 3; for value
// 1 it becomes 3, so false. Default is contained in every value.
constexpr bool HasFlags(ButtonState value, ButtonState flags) { return (value | flags) == value; }
}  // namespace PurchaseButtonStateExtensions

inline constexpr Constants::ItemRarityColors kDefaultRarityColors{Color::White(), Color::White()};

/// How full a stat's bar is, 0..1.
inline float GetProgress(Constants::ItemBarBounds::BarBounds bounds, float value) {
  // With bounds 2 to 10, a value of 4 fills (4 - 2) / 8 = 0.25, and 12 is cut to 1. Max must
  // differ from Min.
  return Math::Clamp01((value - bounds.Min) / (bounds.Max - bounds.Min));
}

}  // namespace Pelmar::Characters
