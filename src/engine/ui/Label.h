#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/ShapedText.h"

namespace Pelmar::Engine {

/// Shows text with the markup of RichText. Touches pass through it unless `raycastTarget` is set.
class Label : public Graphic {
 public:
  explicit Label(std::string markup = {}, TextStyle textStyle = {});

  /// What it shows, without markup.
  std::string PlainText() const;
  /// The text as it lies in the rectangle.
  const TextLayout& Layout() { return LayoutIn(Rectangle().Size()); }

  void Paint(Painter& painter, const Rect& box) override;
  std::optional<LayoutSize> Measure(int axis) override;

  std::string text;
  TextStyle style;
  /// Shows `text` as it stands, tags and all: for what comes from outside. To mix the two, see RichText::Escape.
  bool literal = false;
  /// For a text field: a bar is drawn after this many characters of the one line.
  std::optional<std::size_t> caret;

 private:
  /// Catches up with the public fields.
  void Shape();
  void PaintCaret(Painter& painter, const Rect& box) const;
  const TextLayout& LayoutIn(Vec2 box);

  std::string shapedText;
  TextStyle shapedStyle;
  bool shapedLiteral = false;
  ShapedText shaped;
  TextLayout layout;
  /// What the results were worked out for.
  std::optional<Vec2> layoutBox;
  std::array<std::optional<float>, 2> measuredWidth;
  Vec2 measured;
};

}  // namespace Pelmar::Engine
