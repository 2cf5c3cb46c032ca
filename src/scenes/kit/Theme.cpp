/*
 * Builds text styles and the names of tinted sprites. The style functions all go through Plain,
 * which sets the size, its lower limit and balanced lines; Heading adds an outline and a shadow,
 * and Title only changes Heading's font. The refining methods change a copy, so they chain and
 * leave the style they start from as it was.
 */
#include "scenes/kit/Theme.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pelmar::Kit {
namespace {

Type Plain(float size, Color color) {
  Type type{.color = color};
  type.style.size = size;
  // The minimum is never above the size itself: 40 may shrink to 20, while 16 stays at 16.
  type.style.minSize = std::min(size, kSmallestText);
  // Centred lines of even width: a short text never leaves a word alone on its last line.
  type.style.balance = true;
  return type;
}

}  // namespace

std::string Toned(std::string_view widget, Tone tone) {
  // Indexed by the value of Tone, so both lists must keep the same order.
  constexpr std::string_view kNames[] = {"blue", "green", "gold", "pink", "purple", "red", "white", "grey"};
  return fmt::format("ui/{}_{}", widget, kNames[static_cast<int>(tone)]);
}

Type Type::In(Color tint) const { return {style, tint}; }

Type Type::Left() const {
  Type type = *this;
  type.style.align = Engine::HorizontalAlign::Left;
  type.style.balance = false;  // a paragraph keeps its full measure
  return type;
}

Type Type::Right() const {
  Type type = *this;
  type.style.align = Engine::HorizontalAlign::Right;
  type.style.balance = false;
  return type;
}

Type Type::Top() const {
  Type type = *this;
  type.style.verticalAlign = Engine::VerticalAlign::Top;
  return type;
}

Type Type::OneLine() const {
  Type type = *this;
  type.style.wrap = false;
  type.style.ellipsis = true;
  return type;
}

Type Type::Name() const {
  Type type = OneLine();
  // The higher of two limits wins: size 28 stops at 23.8, but 22 stops at 20, since 85% of it is
  // only 18.7.
  type.style.minSize = std::max(type.style.minSize, type.style.size * 0.85f);
  return type;
}

Type Heading(float size) {
  Type type = Plain(size, kWhite);
  type.style.outlineWidth = 1.4f + size * 0.055f;
  type.style.outlineColor = kInk;
  type.style.shadowOffset = {0, -size * 0.055f};
  type.style.shadowColor = kInk;
  type.style.letterSpacing = 0.02f;
  return type;
}

Type Title(float size) {
  Type type = Heading(size);
  type.style.font = "Title";
  return type;
}

Type Body(float size) { return Plain(size, kInk); }

Type Caption(float size) { return Plain(size, Color::Hex(0x3A6BA8)); }

Type Pale(float size) { return Plain(size, kWhite); }

}  // namespace Pelmar::Kit
