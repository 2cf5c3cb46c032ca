#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Bake {

/// One line of a recipe or score: plain words, and options written as key=value.
struct SoundLine {
  std::string place;  // "file:line"
  std::vector<std::string> words;
  std::map<std::string, std::string, std::less<>> options;

  /// Throws, naming the file and the line.
  [[noreturn]] void Refuse(std::string_view reason) const;
  /// Refuses an option that is not among the blank-separated `keys`, so that a typo is not passed over.
  void AllowOnly(std::string_view keys) const;

  std::optional<std::string> Text(std::string_view key) const;
  double Number(std::string_view key, double fallback, double least, double most) const;
  double ToNumber(std::string_view text) const;
};

/// One named sound: its heading ("sound NAME ..." or "tune NAME ...") and the lines below it.
struct SoundSource {
  SoundLine heading;
  std::vector<SoundLine> lines;

  const std::string& Name() const { return heading.words[1]; }
  bool IsTune() const { return heading.words[0] == "tune"; }
};

/// The formats are described in content/sounds/README.md.
std::vector<SoundSource> ParseSoundSources(std::string_view fileName, std::string_view text);

std::vector<std::string> SplitAt(std::string_view text, char separator);

/// Takes a note's letter and its sharp or flat off the front of `text`; semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);
/// The MIDI key of a name such as "F#4" (C4 is 60).
std::optional<int> KeyOf(std::string_view name);

}  // namespace Pelmar::Bake
