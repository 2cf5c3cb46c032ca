/*
 * Reads the line-based text of recipes and scores into sources, each a heading with the lines
 * below it, and offers the checked option readers that later stages use. ParseSoundSources stamps
 * each line with its file and line number before anything can fail, so a refusal can name the
 * spot. The values of options stay text until Number or ToNumber is asked for them.
 */
#include "bake/sound/SoundSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/core/Step.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace {

SoundLine ParseLine(std::string place, const std::string& text) {
  SoundLine line{.place = std::move(place)};
  for (const std::string& word : SplitAt(text, ' ')) {
    // Only a word that begins with # starts a comment, so the sharp in pitch=F#4 survives.
    if (word.starts_with('#')) break;
    if (const std::size_t equals = word.find('='); equals != std::string::npos) {
      line.options[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
      line.words.push_back(word);
    }
  }
  if (line.words.empty() && !line.options.empty()) line.Refuse("options without a first word");
  return line;
}

}  // namespace

void SoundLine::Refuse(std::string_view reason) const { throw Error(fmt::format("{}: {}", place, reason)); }

void SoundLine::AllowOnly(std::string_view keys) const {
  const std::vector<std::string> allowed = SplitAt(keys, ' ');
  for (const auto& [key, value] : options) {
    if (std::ranges::find(allowed, key) == allowed.end()) Refuse(fmt::format("unknown option '{}'", key));
  }
}

std::optional<std::string> SoundLine::Text(std::string_view key) const {
  const auto found = options.find(key);
  return found == options.end() ? std::nullopt : std::optional(found->second);
}

double SoundLine::Number(std::string_view key, double fallback, double least, double most) const {
  const std::optional<std::string> text = Text(key);
  // The fallback skips the range check, so callers can pass a value outside the range, such as 0
  // or infinity, to mean that the option is absent.
  if (!text) return fallback;
  const double number = ToNumber(*text);
  if (number < least || number > most) Refuse(fmt::format("'{}' must be from {} to {}", key, least, most));
  return number;
}

double SoundLine::ToNumber(std::string_view text) const {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use and also accepts "inf" and "nan"; the
  // end and isfinite checks turn away "12x" and those two.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    Refuse(fmt::format("'{}' is not a number", text));
  }
  return number;
}

std::vector<SoundSource> ParseSoundSources(std::string_view fileName, std::string_view text) {
  std::vector<SoundSource> sources;
  std::istringstream stream{std::string(text)};
  int number = 0;
  for (std::string row; std::getline(stream, row);) {
    SoundLine line = ParseLine(fmt::format("{}:{}", fileName, ++number), row);
    if (line.words.empty()) continue;
    if (line.words[0] == "sound" || line.words[0] == "tune") {
      // SoundSource::Name() reads words[1] unchecked and relies on this test. Options may still
      // follow the name, as they are not among the words.
      if (line.words.size() != 2 || !Files::IsPlainName(line.words[1])) line.Refuse("expected one plain name");
      sources.push_back({.heading = std::move(line)});
    } else if (sources.empty()) {
      line.Refuse("expected 'sound NAME' or 'tune NAME'");
    } else {
      sources.back().lines.push_back(std::move(line));
    }
  }
  return sources;
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream{std::string(text)};
  for (std::string piece; std::getline(stream, piece, separator);) {
    // Runs of separators count as one, and an empty text gives an empty list.
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

std::optional<int> TakePitchClass(std::string_view& text) {
  // A letter's position is its distance from C in semitones, with blanks for the black keys: F is
  // at 5, G at 7.
  constexpr std::string_view kLetters = "C D EF G A B";
  const std::size_t letter = text.empty() ? std::string_view::npos : kLetters.find(text[0]);
  if (letter == std::string_view::npos) return std::nullopt;
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

std::optional<int> KeyOf(std::string_view name) {
  const std::optional<int> pitchClass = TakePitchClass(name);
  if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
  // F#4 gives 6 + 12 * 5 = 66. The accidental may cross the octave: Cb4 is 59 and B#4 is 72.
  return *pitchClass + 12 * (name[0] - '0' + 1);
}

}  // namespace Pelmar::Bake
