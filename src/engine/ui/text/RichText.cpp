/*
 * Reads label markup in one pass into runs of equal style. At a '<' the parser tries to take a
 * tag; if that is unknown or malformed, the bracket becomes an ordinary character and reading goes
 * on right behind it. Tags change a current style, which is compared with the last run's when a
 * character is added. ToPlain builds on the same parse, and Escape writes each '<' as a tag that
 * the parse turns back.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/text/Utf8.h"

namespace Pelmar::Engine::RichText {
namespace {

constexpr std::size_t kLongestTag = 128;
constexpr int kLargestSize = 999;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"green", "#00FF00"}, {"orange", "#FF8000"},
    {"purple", "#A020F0"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFEB04"}};

// Strips the unwanted characters from both ends. If there is nothing else, min takes the whole
// length and npos + 1 wraps to 0, so the result is empty.
std::string_view Trim(std::string_view text, std::string_view unwanted) {
  text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
  return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

// The whole of `digits` has to be one number: empty text, a sign, a stray letter or a value beyond
// 32 bits gives nullopt.
std::optional<std::uint32_t> ReadNumber(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

class Parser {
 public:
  std::vector<Run> Parse(std::string_view markup) {
    while (!markup.empty()) {
      if (!TakeTag(markup)) Append(Utf8::Take(markup));
    }
    return std::move(runs);
  }

 private:
  bool TakeTag(std::string_view& markup) {
    if (markup.front() != '<') return false;
    // A second '<' before the '>' ends the search, so in "1 < 2 <b>" the first bracket is shown
    // and the tag still works. The limit counts both brackets.
    const std::size_t end = markup.substr(0, kLongestTag).find_first_of("<>", 1);
    if (end == std::string_view::npos || markup[end] != '>' || !Apply(markup.substr(1, end - 1))) return false;
    markup.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return ApplyBare(Trim(tag, " "));
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Trim(tag.substr(equals + 1), " \"");
    if (name == "color") return OpenColor(value);
    if (name == "size") return OpenSize(value);
    if (name == "alpha") return SetAlpha(value);
    return name == "sprite" && AddSprite(value);
  }

  bool ApplyBare(std::string_view name) {
    if (name == "b" || name == "/b") {
      // A plain switch without nesting: one </b> ends the bold text however many <b> came before.
      style.bold = name == "b";
    } else if (name == "i" || name == "/i") {
      style.italic = name == "i";
    } else if (name == "/color") {
      // The saved style is whole, but only its colour is taken back, so tags may overlap: bold
      // that began inside the colour goes on after it. With nothing saved, Pop gives the default
      // style and the label's own colour returns.
      const Style outer = Pop(beforeColors);
      style.rgb = outer.rgb;
      style.alpha = outer.alpha;
    } else if (name == "/size") {
      const Style outer = Pop(beforeSizes);
      style.sizeFactor = outer.sizeFactor;
      style.sizeOffset = outer.sizeOffset;
    } else if (name == "lt") {
      Append('<');
    } else {
      return false;
    }
    return true;
  }

  bool OpenColor(std::string_view value) {
    for (const auto& [name, hex] : kColorNames) {
      if (value == name) value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return false;
    const auto number = ReadNumber(value.substr(1), 16);
    if (!number) return false;
    // "#FF8000" becomes FF8000FF, fully opaque. A colour tag therefore also overrides an earlier
    // <alpha>, which </color> brings back.
    const std::uint32_t rgba = value.size() == 9 ? *number : *number << 8 | 0xFF;
    // Saved only once the value has proved good, since a refused tag is shown as text and must not
    // change the stack.
    beforeColors.push_back(style);
    style.rgb = {std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8)};
    style.alpha = std::uint8_t(rgba);
    return true;
  }

  // Nothing is saved here: the alpha holds until the next alpha, colour or </color> tag.
  bool SetAlpha(std::string_view value) {
    const auto number = value.size() == 3 && value.starts_with('#') ? ReadNumber(value.substr(1), 16) : std::nullopt;
    if (number) style.alpha = std::uint8_t(*number);
    return number.has_value();
  }

  bool OpenSize(std::string_view value) {
    const int sign = value.starts_with('+') - value.starts_with('-');
    const bool percent = sign == 0 && value.ends_with('%');
    const auto number = ReadNumber(Trim(value, "+-%"), 10);
    if (!number || *number > kLargestSize) return false;
    const auto amount = static_cast<float>(*number);
    beforeSizes.push_back(style);
    // Both parts relate to the label, not to an enclosing tag: "80%" gives 0.8 and 0, "+4" gives 1
    // and 4, "26" gives 0 and 26. So 80% inside 80% is still 0.8.
    style.sizeFactor = percent ? amount / 100 : sign != 0 ? 1 : 0;
    style.sizeOffset = percent ? 0 : sign < 0 ? -amount : amount;
    return true;
  }

  bool AddSprite(std::string_view value) {
    constexpr std::string_view kNameKey = " name=";
    const std::size_t key = value.find(kNameKey);
    // The outermost quotes are gone by now, which leaves currency" name="coins. Cutting at the key
    // and trimming again gives "currency" and "coins".
    std::string path(Trim(value.substr(0, key), " \""));
    if (key != std::string_view::npos) path.append("/").append(Trim(value.substr(key + kNameKey.size()), " \""));
    // A run with an empty path would pass for text, since `sprite` is what tells the two apart.
    if (path.empty()) return false;
    runs.push_back({.style = style, .sprite = std::move(path)});
    return true;
  }

  void Append(char32_t character) {
    // Styles are compared rather than tags counted, so an empty <b></b> doesn't split the text
    // into two runs.
    if (runs.empty() || !runs.back().sprite.empty() || runs.back().style != style) runs.push_back({.style = style});
    runs.back().text += character;
  }

  static Style Pop(std::vector<Style>& stack) {
    if (stack.empty()) return {};
    const Style top = stack.back();
    stack.pop_back();
    return top;
  }

  std::vector<Run> runs;
  Style style;
  std::vector<Style> beforeColors;
  std::vector<Style> beforeSizes;
};

}  // namespace

std::vector<Run> Parse(std::string_view markup) { return Parser().Parse(markup); }

std::string ToPlain(std::string_view markup) {
  std::string plain;
  for (const Run& run : Parse(markup)) plain += Utf8::Encode(run.text);
  return plain;
}

std::string Escape(std::string_view text) {
  std::string markup;
  for (const char byte : text) {
    // No byte of a longer UTF-8 character equals '<', so single bytes can be compared. A '>' needs
    // no change, as it is plain text without a '<' before it.
    if (byte == '<') {
      markup += "<lt>";
    } else {
      markup += byte;
    }
  }
  return markup;
}

}  // namespace Pelmar::Engine::RichText
