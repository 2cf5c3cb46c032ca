/*
 * Shapes markup into a list of items measured in ems, then lays that list out for a style and a
 * box. Arrange looks for the size first, then evens out the lines, and cuts the text if it still
 * doesn't fit and the style asks for dots; Place turns the outcome into positions. Each search
 * runs Break again with another scale, width or item count and judges the lines that come back.
 * Lines refer to items by index, so a block belongs to the object that broke it.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>

#include "engine/ui/text/Font.h"

namespace Pelmar::Engine {
namespace {

using Kind = TextItem::Kind;

constexpr std::string_view kFallbackFont = "Fallback";
/// A box that was sized to its text must hold it in spite of rounding.
constexpr float kSlack = 0.05f;
/// The part of a line that is only air above and below its letters, in font sizes.
constexpr float kLeading = 0.2f;
constexpr int kShrinkSteps = 7;
constexpr int kBalanceSteps = 8;

// The scale comes after the floor of 1 and covers fixed sizes too, so shrinking keeps the
// proportions: with a style of 32, <size=+4> gives 36, and 18 at half scale.
float SizeOf(const TextItem& item, const TextStyle& style, float scale) {
  return std::max(1.0f, item.style.sizeFactor * style.size + item.style.sizeOffset) * scale;
}

float AdvanceOf(const TextItem& item, const TextStyle& style, float scale) {
  return (item.advance + style.letterSpacing) * SizeOf(item, style, scale);
}

// Blanks move the pen, but they never cause a wrap, never widen the end of a line and never reach
// the layout.
bool IsBlank(const TextItem& item) { return item.kind == Kind::Space || item.kind == Kind::LineBreak; }

/// 0, a half or 1, for both kinds of alignment.
float Share(auto align) { return static_cast<float>(align) / 2; }

}  // namespace

// Empty markup or an unknown font leaves the list empty, and with no items the public methods
// never touch the null `font`.
ShapedText::ShapedText(std::string_view markup, std::string_view fontName) {
  if (markup.empty()) return;
  font = Font::Find(fontName);
  if (!font) return;
  for (const RichText::Run& run : RichText::Parse(markup)) AddRun(run);
}

void ShapedText::AddRun(const RichText::Run& run) {
  if (!run.sprite.empty()) {
    if (SpritePtr sprite = Sprite::Find(run.sprite)) {
      // A sprite is one em high, so its width over its height is its advance: 64 by 32 gives 2
      // ems. A sprite that isn't found leaves no gap.
      const float aspect = sprite->Size().x / sprite->Size().y;
      items.push_back({.kind = Kind::Sprite, .style = run.style, .sprite = std::move(sprite), .advance = aspect});
    }
    return;
  }
  const auto faceFor = [this](char32_t character) {
    // Control characters stay with the main font, as AddGlyphs shapes them as spaces. If there is
    // no fallback font, the main one is used all the same.
    const Font* fallback = character < ' ' || font->Has(character) ? nullptr : Font::Find(kFallbackFont);
    return fallback ? fallback : font;
  };
  for (std::u32string_view rest = run.text; !rest.empty();) {
    const Font* face = faceFor(rest.front());
    std::size_t length = 1;
    while (length < rest.size() && faceFor(rest[length]) == face) ++length;
    AddGlyphs(rest.substr(0, length), *face, run.style);
    rest.remove_prefix(length);
  }
}

void ShapedText::AddGlyphs(std::u32string_view text, const Font& face, const RichText::Style& style) {
  std::u32string printable(text);
  // Replaced one for one, so a glyph's index into `printable` also finds the original character,
  // which decides the kind: a tab becomes a space and '\n' a break. A no-break space lies above '
  // ' and counts as a glyph, so no line is broken there.
  std::ranges::replace_if(printable, [](char32_t character) { return character < ' '; }, ' ');
  for (const Font::ShapedGlyph& glyph : face.Shape(printable)) {
    const char32_t character = text[glyph.character];
    items.push_back({.kind = character == '\n'  ? Kind::LineBreak
                             : character <= ' ' ? Kind::Space
                                                : Kind::Glyph,
                     .style = style,
                     .font = &face,
                     .glyph = glyph.id,
                     .advance = glyph.advance + (style.bold ? Font::kBoldGain : 0),
                     .offset = {glyph.offsetX, glyph.offsetY}});
  }
}

ShapedText::Line ShapedText::MeasureLine(const TextStyle& style, float scale, std::size_t begin,
                                         std::size_t end) const {
  // Lines are centred on their capitals, which is what looks centred on a button.
  const float capMiddle = font->CapHeight() / 2;
  Line line{begin, end};
  // Takes a band of this height round a middle above the baseline. With capitals of 0.7 em, a size
  // of 40 and a line height of 1.15, the band is 46 high round 14: 37 above and 9 below.
  const auto reach = [&line](float middle, float height) {
    line.above = std::max(line.above, height / 2 + middle);
    line.below = std::max(line.below, height / 2 - middle);
  };
  const float labelSize = style.size * scale;
  if (begin == end) reach(capMiddle * labelSize, style.lineHeight * labelSize);
  float pen = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const float size = SizeOf(items[i], style, scale);
    if (items[i].kind == Kind::Sprite) {
      // The middle follows the label's size, whatever the sprite's own, to match where Place
      // centres it.
      reach(capMiddle * labelSize, size);
    } else {
      reach(capMiddle * size, style.lineHeight * size);
    }
    pen += AdvanceOf(items[i], style, scale);
    // Blanks at the end don't count, or a centred line would be pushed aside by the space it was
    // broken at.
    if (!IsBlank(items[i])) line.width = pen;
  }
  return line;
}

ShapedText::Block ShapedText::Break(const TextStyle& style, float scale, float width) const {
  Block block{.scale = scale};
  for (std::size_t begin = 0; begin < items.size();) {
    std::size_t end = begin;
    std::size_t wordStart = begin;
    for (float pen = 0; end < items.size();) {
      const TextItem& item = items[end];
      pen += AdvanceOf(item, style, scale);
      // Each line takes at least one item, or a box narrower than a letter would loop for ever.
      // With items 10 wide and a width of 45, "aaa bbb" passes the edge at the first b, at 50, and
      // goes back to the start of that word.
      if (style.wrap && !IsBlank(item) && end > begin && pen > width + kSlack) {
        // No space has come on this line yet, so the break falls inside a word.
        block.splitsWord |= wordStart == begin;
        if (wordStart > begin) end = wordStart;
        break;
      }
      ++end;
      if (item.kind == Kind::LineBreak) break;
      if (item.kind == Kind::Space) wordStart = end;
    }
    const Line& line = block.lines.emplace_back(MeasureLine(style, scale, begin, end));
    block.size = {std::max(block.size.x, line.width), block.size.y + line.above + line.below};
    begin = end;
  }
  return block;
}

bool ShapedText::Fits(const Block& block, const TextStyle& style, Vec2 box) const {
  const float air = kLeading * style.size * block.scale;
  return block.size.x <= box.x + kSlack && block.size.y - air <= box.y + kSlack;
}

ShapedText::Block ShapedText::Shrink(const TextStyle& style, Vec2 box) const {
  const auto isGood = [&](const Block& block) { return Fits(block, style, box) && !block.splitsWord; };
  Block best = Break(style, 1, box.x);
  if (style.minSize <= 0 || style.minSize >= style.size || isGood(best)) return best;

  // From here the search halves the gap between a good size and one that is too large: from 16 to
  // 32, seven steps leave 0.125. If no size is good, the smallest comes back although it doesn't
  // fit.
  best = Break(style, style.minSize / style.size, box.x);
  float tooLarge = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    Block tried = Break(style, (best.scale + tooLarge) / 2, box.x);
    if (isGood(tried)) {
      best = std::move(tried);
    } else {
      tooLarge = tried.scale;
    }
  }
  return best;
}

ShapedText::Block ShapedText::Balance(Block block, const TextStyle& style) const {
  const std::size_t count = block.lines.size();
  if (!style.balance || !style.wrap || count < 2 || block.splitsWord) return block;
  // The narrowest width that still takes no more lines.
  float wide = block.size.x;
  // The search runs between the widest line and that width divided by the line count, and `block`
  // changes only for a try that keeps the count. Eight steps bring a gap of 200 below 1.
  float narrow = wide / static_cast<float>(count);
  for (int step = 0; step < kBalanceSteps; ++step) {
    const float width = (wide + narrow) / 2;
    Block tried = Break(style, block.scale, width);
    if (tried.lines.size() == count && !tried.splitsWord) {
      wide = width;
      block = std::move(tried);
    } else {
      narrow = width;
    }
  }
  return block;
}

ShapedText ShapedText::Cut(const TextStyle& style, float scale, Vec2 box) const {
  const auto keeping = [this](std::size_t count) {
    ShapedText cut;
    cut.font = font;
    cut.items.assign(items.begin(), items.begin() + count);
    // The dots take the style of the first item dropped, so `count` must stay below the number of
    // items. Arrange never cuts an empty list.
    cut.AddGlyphs(U"...", *font, items[count].style);
    return cut;
  };
  std::size_t fitting = 0;
  for (std::size_t tooMany = items.size(); fitting + 1 < tooMany;) {
    // With 10 items it tries 5, then 7 if that fits or 2 if not. Zero is never tried: if even the
    // dots alone don't fit, they are still what remains.
    const std::size_t count = (fitting + tooMany) / 2;
    (Fits(keeping(count).Break(style, scale, box.x), style, box) ? fitting : tooMany) = count;
  }
  return keeping(fitting);
}

TextLayout ShapedText::Place(const Block& block, const TextStyle& style, Vec2 box) const {
  TextLayout layout{.fontSize = style.size * block.scale, .lineCount = static_cast<int>(block.lines.size())};
  layout.overflows = !Fits(block, style, box) || (block.splitsWord && !style.ellipsis);
  // Zero is the box's top and y runs up, so 40 of text in the middle of 100 starts at -30. Centred
  // text taller than its box sticks out equally above and below.
  float y = -(box.y - block.size.y) * Share(style.verticalAlign);
  layout.min = {(box.x - block.size.x) * Share(style.align), y - block.size.y};
  layout.max = layout.min + block.size;

  for (const Line& line : block.lines) {
    Vec2 pen{(box.x - line.width) * Share(style.align), y - line.above};
    for (const TextItem& item : std::span(items).subspan(line.begin, line.end - line.begin)) {
      const float size = SizeOf(item, style, block.scale);
      const Vec2 offset = item.kind == Kind::Sprite
                              ? Vec2(item.advance * size, font->CapHeight() * layout.fontSize) / 2.0f
                              : item.offset * size;
      if (!IsBlank(item)) layout.items.push_back({item, pen + offset, size});
      pen.x += AdvanceOf(item, style, block.scale);
    }
    y -= line.above + line.below;
  }
  return layout;
}

Vec2 ShapedText::Measure(const TextStyle& style, float width) const { return Break(style, 1, width).size; }

TextLayout ShapedText::Arrange(const TextStyle& style, Vec2 box) const {
  if (items.empty()) return {};
  const Block block = Balance(Shrink(style, box), style);
  if (!style.ellipsis || Fits(block, style, box)) return Place(block, style, box);
  const ShapedText cut = Cut(style, block.scale, box);
  // Broken again, because the lines of `block` index the uncut items.
  return cut.Place(cut.Break(style, block.scale, box.x), style, box);
}

}  // namespace Pelmar::Engine
