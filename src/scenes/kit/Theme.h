#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text/TextStyle.h"

namespace Pelmar::Kit {

using Engine::Color;

inline constexpr Color kWhite = Color::White();
/// Outlines, and text on light panels.
inline constexpr Color kInk = Color::Hex(0x1E3765);
inline constexpr Color kSky = Color::Hex(0x3ED7FF);
inline constexpr Color kDeepBlue = Color::Hex(0x3D7DB6);
inline constexpr Color kPink = Color::Hex(0xE15D9A);
inline constexpr Color kGold = Color::Hex(0xE1A826);
inline constexpr Color kGreen = Color::Hex(0x7FE79A);
/// For numbers that should shine, in outlined text.
inline constexpr Color kYellow = Color::Hex(0xFFE14D);
inline constexpr Color kRed = Color::Hex(0xF2506A);
inline constexpr Color kDim = Color::Hex(0x0A1F5C, 0.74f);

inline constexpr float kSmallestText = 20;
inline constexpr float kSmallestTarget = 88;

/// Green goes ahead, gold spends, blue is neutral, pink is special and red closes or destroys. Buttons come in all;
/// bars in all but grey; cards and ribbons in the first five; badges in blue, green, gold and red.
enum class Tone { Blue, Green, Gold, Pink, Purple, Red, White, Grey };

/// ("button", Tone::Blue) is the sprite name "ui/button_blue".
std::string Toned(std::string_view widget, Tone tone);

/// A text style with its colour, refined by chaining: `Body(26).Left().In(kPink)`.
struct Type {
  Type In(Color tint) const;
  Type Left() const;
  Type Right() const;
  /// Starts at the top of its rectangle.
  Type Top() const;
  /// For names: shrinks, then ends on three dots.
  Type OneLine() const;
  /// For a player's name among others: one line that shrinks only a little, so that a long name doesn't stand out
  /// smaller than the rest, then ends on three dots.
  Type Name() const;

  Engine::TextStyle style;
  Color color;
};

// All of these shrink to fit their rectangle, down to kSmallestText.

/// White with an ink outline: readable on anything.
Type Heading(float size = 40);
/// The same in the logo's font, for big moments.
Type Title(float size = 72);
/// Ink, for light panels.
Type Body(float size = 30);
/// Quieter, for light panels.
Type Caption(float size = 24);
/// Plain white, for dark panels.
Type Pale(float size = 28);

}  // namespace Pelmar::Kit
