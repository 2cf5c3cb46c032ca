#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

namespace Pelmar::Engine {

class Font;

/// A glyph or an inline sprite, before it has a size and a place. Lengths are in ems.
struct TextItem {
  enum class Kind { Glyph, Sprite, Space, LineBreak };

  Kind kind = Kind::Glyph;
  RichText::Style style;
  const Font* font = nullptr;
  std::uint32_t glyph = 0;
  SpritePtr sprite;
  float advance = 0;
  Vec2 offset;
};

/// Text arranged in a box. Positions are interface units from the box's top left, y up.
struct TextLayout {
  struct Placed {
    TextItem item;
    /// A glyph's origin on the baseline, or a sprite's centre.
    Vec2 position;
    float size = 0;
  };

  std::vector<Placed> items;
  /// Around all lines.
  Vec2 min;
  Vec2 max;
  /// The size after shrinking.
  float fontSize = 0;
  int lineCount = 0;
  /// It leaves its box, or a word had to be split.
  bool overflows = false;
};

/// Markup turned into glyphs. That is the costly step, done once; arranging them at any size and width is cheap, needs
/// no GL and doesn't depend on the screen's pixels.
class ShapedText {
 public:
  ShapedText() = default;
  ShapedText(std::string_view markup, std::string_view fontName);

  /// The room that it takes at the style's full size, wrapped to `width` if the style wraps.
  Vec2 Measure(const TextStyle& style, float width) const;
  TextLayout Arrange(const TextStyle& style, Vec2 box) const;

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// Its reach from the baseline.
    float above = 0;
    float below = 0;
  };
  /// The lines at one size; `scale` is that size over the style's.
  struct Block {
    float scale = 1;
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
  };

  void AddRun(const RichText::Run& run);
  void AddGlyphs(std::u32string_view text, const Font& face, const RichText::Style& style);
  Block Break(const TextStyle& style, float scale, float width) const;
  Line MeasureLine(const TextStyle& style, float scale, std::size_t begin, std::size_t end) const;
  Block Shrink(const TextStyle& style, Vec2 box) const;
  Block Balance(Block block, const TextStyle& style) const;
  bool Fits(const Block& block, const TextStyle& style, Vec2 box) const;
  ShapedText Cut(const TextStyle& style, float scale, Vec2 box) const;
  TextLayout Place(const Block& block, const TextStyle& style, Vec2 box) const;

  const Font* font = nullptr;
  std::vector<TextItem> items;
};

}  // namespace Pelmar::Engine
