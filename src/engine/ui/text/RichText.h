#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The markup of labels, in UTF-8:
///
///     <color=#RRGGBB> <color=#RRGGBBAA> <color=red> </color>     <alpha=#80>
///     <size=26> <size=+4> <size=80%> </size>                     <b> </b> <i> </i>
///     <sprite="currency" name="coins">  (the sprite "currency/coins")
///     <lt>  (a literal '<')
///
/// Anything else is shown as it stands, and an unclosed tag holds to the end.
namespace Pelmar::Engine::RichText {

struct Style {
  /// Red, green and blue; the label's own colour when absent.
  std::optional<std::array<std::uint8_t, 3>> rgb;
  std::uint8_t alpha = 255;
  /// The size in interface units is `sizeFactor` times the label's size, plus `sizeOffset`.
  float sizeFactor = 1;
  float sizeOffset = 0;
  bool bold = false;
  bool italic = false;

  bool operator==(const Style&) const = default;
};

/// Characters of one style, or one inline sprite.
struct Run {
  Style style;
  std::u32string text;
  std::string sprite;
};

/// Accepts any bytes; what is not UTF-8 becomes U+FFFD.
std::vector<Run> Parse(std::string_view markup);

/// The characters that are shown, without tags and sprites.
std::string ToPlain(std::string_view markup);

/// Markup that shows `text` literally. Use it for whatever comes from outside, such as players' names.
std::string Escape(std::string_view text);

}  // namespace Pelmar::Engine::RichText
