/*
 * Shapes markup, arranges it for a box and paints it, redoing a step only when what it depends on
 * has changed. Shaping has to come before the rest, since it drops the cached layout and both
 * measured widths. Painting arranges the text first, and the caret then reads its place from that
 * layout.
 */
#include "engine/ui/Label.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/Utf8.h"

namespace Pelmar::Engine {
namespace {

constexpr float kUnbounded = 1e9f;

}  // namespace

Label::Label(std::string markup, TextStyle textStyle) : text(std::move(markup)), style(std::move(textStyle)) {
  raycastTarget = false;
}

std::string Label::PlainText() const { return RichText::ToPlain(literal ? RichText::Escape(text) : text); }

void Label::Shape() {
  if (text == shapedText && literal == shapedLiteral && style == shapedStyle) return;
  shaped = ShapedText(literal ? RichText::Escape(text) : text, style.font);
  shapedText = text;
  shapedLiteral = literal;
  shapedStyle = style;
  layoutBox.reset();
  measuredWidth = {};
}

const TextLayout& Label::LayoutIn(Vec2 box) {
  Shape();
  if (std::exchange(layoutBox, box) != box) layout = shaped.Arrange(style, box);
  return layout;
}

void Label::Paint(Painter& painter, const Rect& box) {
  painter.DrawText(LayoutIn(box.Size()), style, box.At(Anchor::kTopLeft), color);
  if (caret) PaintCaret(painter, box);
}

void Label::PaintCaret(Painter& painter, const Rect& box) const {
  // Measured with a bar at its end, or trailing spaces would not count.
  const auto widthOf = [this](const std::string& start) {
    return ShapedText(RichText::Escape(start + '|'), style.font).Measure(style, kUnbounded).x;
  };
  // The bar's own width comes off again, and the rest is scaled to the font size the layout
  // settled on. `caret` counts characters, not bytes; one past the end lands at the end.
  const float before = widthOf(Utf8::Encode(Utf8::Decode(text).substr(0, *caret))) - widthOf({});
  const float x = text.empty() ? box.Width() * static_cast<float>(style.align) / 2
                               : layout.min.x + before * layout.fontSize / style.size;
  const Vec2 middle(box.min.x + x, box.Center().y);
  const Vec2 half(1.5f, style.size / 2);
  painter.DrawSolid({middle - half, middle + half}, color);
}

std::optional<LayoutSize> Label::Measure(int axis) {
  Shape();
  // The height depends on the width last resolved, so widths must be settled before heights are
  // asked for.
  const float width = axis == 0 ? kUnbounded : Rectangle().ResolvedRect().Width();
  if (std::exchange(measuredWidth[axis], width) != width) measured[axis] = shaped.Measure(style, width)[axis];
  return LayoutSize{.preferred = measured[axis]};
}

}  // namespace Pelmar::Engine
