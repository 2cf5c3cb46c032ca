#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Pelmar::Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text looks, apart from its colour. Lengths are interface units.
struct TextStyle {
  /// A file of `builtin/fonts`, without its extension. Characters that it lacks come from "Fallback".
  std::string font = "Main";
  float size = 32;
  /// Above 0 the text shrinks, down to this size, until it fits its rectangle.
  float minSize = 0;
  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// Wraps to lines of about the same width, so that a short text never leaves a word alone on its last line.
  bool balance = false;
  /// Cuts what still doesn't fit, and ends on three dots.
  bool ellipsis = false;
  /// From line to line, and between letters, in font sizes.
  float lineHeight = 1.15f;
  float letterSpacing = 0;

  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  /// The shadow is drawn when it has an offset (y up), and is as thick as the outline.
  Vec2 shadowOffset;
  Color shadowColor{0, 0, 0, 0.35f};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Pelmar::Engine
