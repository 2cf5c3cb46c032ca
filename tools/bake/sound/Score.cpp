/*
 * Turns the lines of a tune into a list of timed notes. Reader takes the lines in order and acts
 * on each at once, so a voice must be declared before a pattern names it, and a section must be
 * filled before it is played. Each section that is played starts at the current end of the score,
 * where Play lets its voices sound together. PlayVoice walks through a voice's steps, Strike turns
 * a step into notes, and KeysOf finds their keys from names or from the chord of the moment.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace Pelmar::Bake {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr std::size_t kMostInstruments = 15;  // MIDI's channels, less the one for drums
constexpr int kSoft = 68, kOffBeat = 90, kOnBeat = 98, kAccent = 116, kUnevenness = 4;

/// Bars of steps; the steps share their bar equally. A pattern shorter than its section repeats.
struct Pattern {
  // Kept so that an error found while playing can name the pattern's line. It points into the
  // tune, which must outlive the pattern.
  const SoundLine* line = nullptr;
  std::vector<std::vector<std::string>> bars;

  // ReadPattern makes sure that there is at least one bar, so the remainder is defined.
  const std::vector<std::string>& Bar(std::size_t index) const { return bars[index % bars.size()]; }
};

/// Patterns by voice name, and the one named "chords".
using Section = std::map<std::string, Pattern>;

struct Chord {
  int root;
  std::vector<int> intervals;  // root, third, fifth and perhaps a fourth note
};

// In C++ the remainder of a negative number is negative, hence the second step: -5 becomes 7, not
// -5.
int Wrap(int semitones) { return (semitones % 12 + 12) % 12; }

Chord ReadChord(const SoundLine& line, std::string_view name) {
  static const std::map<std::string_view, std::vector<int>> kKinds = {
      {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},      {"sus", {0, 5, 7}},
      {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}};
  std::string_view kind = name;
  const std::optional<int> root = TakePitchClass(kind);
  // What is left of the name after the root must be a known kind: "m7" gives 0, 3, 7, 10. Refuse
  // must not return, as the root is read right after it.
  if (!root || !kKinds.contains(kind)) line.Refuse(fmt::format("unknown chord '{}'", name));
  return {*root, kKinds.at(kind)};
}

Pattern ReadPattern(const SoundLine& line) {
  line.AllowOnly("");
  // Starts with one open bar, and each "|" opens the next, so a "|" at either end or two in a row
  // leave an empty bar, which is refused. Bars may differ in their number of steps.
  Pattern pattern{&line, {{}}};
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    if (line.words[i] == "|") {
      pattern.bars.emplace_back();
    } else {
      pattern.bars.back().push_back(line.words[i]);
    }
  }
  if (std::ranges::any_of(pattern.bars, [](const auto& bar) { return bar.empty(); })) line.Refuse("an empty bar");
  return pattern;
}

Score::Voice ReadVoice(const SoundLine& line) {
  line.AllowOnly("program drum gain pan reverb hold low shift");
  const std::optional<int> low = KeyOf(line.Text("low").value_or("G3"));
  if (line.words.size() != 2 || !low) line.Refuse("expected 'voice NAME' and its options");
  Score::Voice voice{.name = line.words[1],
                     .program = static_cast<int>(line.Number("program", 0, 0, 127)),
                     .gain = line.Number("gain", 0, -60, 0),
                     .pan = line.Number("pan", 0, -1, 1),
                     .reverb = line.Number("reverb", 0.35, 0, 1),
                     .hold = line.Number("hold", 0.92, 0.05, 1),
                     .low = *low,
                     .shift = static_cast<int>(line.Number("shift", 0, -36, 36))};
  // Set only when the option is given, because its mere presence makes the voice a drum: it then
  // takes no instrument channel and plays only "x".
  if (line.Text("drum")) voice.drum = static_cast<int>(line.Number("drum", 0, 27, 87));
  return voice;
}

class Reader {
 public:
  explicit Reader(const SoundSource& tune) : swing(tune.heading.Number("swing", 0.5, 0.5, 0.75)) {
    score.tempo = tune.heading.Number("tempo", 120, 30, 400);
    for (const SoundLine& line : tune.lines) Read(line);
    if (score.notes.empty()) tune.heading.Refuse("the tune plays nothing");
  }

  Score score;

 private:
  void Read(const SoundLine& line) {
    const std::string& first = line.words[0];
    if (first == "voice") {
      score.voices.push_back(ReadVoice(line));
      const std::size_t instruments =
          std::ranges::count_if(score.voices, [](const auto& voice) { return !voice.drum; });
      if (instruments > kMostInstruments) line.Refuse("too many instruments");
    } else if (first == "section" && line.words.size() == 2) {
      line.AllowOnly("like");
      const std::optional<std::string> like = line.Text("like");
      // `like` copies the other section, so patterns added here leave that one alone. `open` stays
      // valid as sections are added, since a map doesn't move its elements.
      open = &(sections[line.words[1]] = like ? Find(line, *like) : Section());
    } else if (first == "play") {
      for (std::size_t i = 1; i < line.words.size(); ++i) Play(Find(line, line.words[i]));
    } else if (first.ends_with(':') && open) {
      // One line can serve several voices: "a,b:" gives both the same pattern.
      for (const std::string& name : SplitAt(first.substr(0, first.size() - 1), ',')) {
        const bool known = name == "chords" || std::ranges::count(score.voices, name, &Score::Voice::name) > 0;
        if (!known) line.Refuse(fmt::format("unknown voice '{}'", name));
        (*open)[name] = ReadPattern(line);
      }
    } else {
      line.Refuse("expected 'voice', 'section NAME', 'play' or a section's 'VOICE:'");
    }
  }

  const Section& Find(const SoundLine& line, const std::string& name) const {
    if (!sections.contains(name)) line.Refuse(fmt::format("unknown section '{}'", name));
    return sections.at(name);
  }

  void Play(const Section& section) {
    std::size_t bars = 0;
    for (const auto& [name, pattern] : section) bars = std::max(bars, pattern.bars.size());
    for (const auto& [name, pattern] : section) {
      // The longest pattern sets the length and the others must repeat a whole number of times: in
      // 4 bars, 1 or 2 fit but 3 don't.
      if (bars % pattern.bars.size() != 0) pattern.line->Refuse(fmt::format("does not fit into {} bars", bars));
    }
    for (std::size_t voice = 0; voice < score.voices.size(); ++voice) {
      if (section.contains(score.voices[voice].name)) PlayVoice(section, voice, bars);
    }
    // Moved on only after all voices have played, since they share the same start.
    score.beats += bars * kBeatsPerBar;
  }

  void PlayVoice(const Section& section, std::size_t voice, std::size_t bars) {
    const Pattern& pattern = section.at(score.voices[voice].name);
    // Starting at the end of the list keeps a "-" at the head of a section from lengthening the
    // notes of the one before.
    std::size_t sounding = score.notes.size();  // the notes from here on are still held
    for (std::size_t bar = 0; bar < bars; ++bar) {
      const std::vector<std::string>& steps = pattern.Bar(bar);
      const auto beatOf = [&](std::size_t step) {
        return score.beats + Swung((bar + static_cast<double>(step) / steps.size()) * kBeatsPerBar);
      };
      for (std::size_t step = 0; step < steps.size(); ++step) {
        // A new note or "." lets go of what was held; "-" keeps it, and the loop below stretches
        // it to the end of this step. In a bar of "C4 - . E4" the first note lasts 2 beats and the
        // last one 1.
        if (steps[step] != "-") sounding = score.notes.size();
        if (steps[step] != "-" && steps[step] != ".") {
          Strike(*pattern.line, steps[step], voice, beatOf(step), ChordAt(section, bar, step, steps.size()));
        }
        for (std::size_t i = sounding; i < score.notes.size(); ++i) {
          score.notes[i].length = beatOf(step + 1) - score.notes[i].start;
        }
      }
    }
  }

  static std::optional<Chord> ChordAt(const Section& section, std::size_t bar, std::size_t step, std::size_t steps) {
    if (!section.contains("chords")) return std::nullopt;
    const Pattern& chords = section.at("chords");
    // Chords share the bar equally, whatever the voice's number of steps: with two chords and
    // eight steps, steps 0 to 3 get the first and 4 to 7 the second.
    return ReadChord(*chords.line, chords.Bar(bar)[step * chords.Bar(bar).size() / steps]);
  }

  /// Swing moves the middle of each beat later.
  double Swung(double beat) const {
    const double whole = std::floor(beat), part = beat - whole;
    // Both halves of the beat are stretched to meet at `swing`: at 0.6 a note at 0.25 moves to
    // 0.3, one at 0.5 to 0.6 and one at 0.75 to 0.8.
    return whole + (part < 0.5 ? part * 2 * swing : std::lerp(swing, 1.0, part * 2 - 1));
  }

  void Strike(const SoundLine& line, std::string_view step, std::size_t voice, double beat,
              const std::optional<Chord>& chord) {
    int velocity = beat == std::floor(beat) ? kOnBeat : kOffBeat;
    if (step.ends_with('!') || step.ends_with('?')) {
      velocity = step.ends_with('!') ? kAccent : kSoft;
      step.remove_suffix(1);
    }
    // Adds -4 to 4, so an accent lies between 112 and 120. The generator has its default seed, so
    // a tune comes out the same each time.
    velocity += static_cast<int>(random() % (2 * kUnevenness + 1)) - kUnevenness;
    for (const std::string& part : SplitAt(step, '+')) {
      const std::vector<int> keys = KeysOf(part, score.voices[voice], chord);
      if (keys.empty()) line.Refuse(fmt::format("cannot play '{}' here", part));
      for (const int key : keys) {
        // The length is 0 until PlayVoice sets it. The shift comes last, and keys beyond 0 to 127
        // are moved to the nearest limit.
        score.notes.push_back({voice, beat, 0, std::clamp(key + score.voices[voice].shift, 0, 127), velocity});
      }
    }
  }

  static std::vector<int> KeysOf(std::string_view part, const Score::Voice& voice, const std::optional<Chord>& chord) {
    // The order matters: a drum knows only "x", a named key needs no chord, and the rest does. An
    // empty result makes Strike refuse the step.
    if (voice.drum) return part == "x" ? std::vector{*voice.drum} : std::vector<int>();
    if (const std::optional<int> key = KeyOf(part)) return {*key};
    if (!chord) return {};
    if (part == "*") {
      // Kept within one octave, so that changes of chord move by small steps.
      std::vector<int> keys;
      // With `low` at 55 and a chord of root 0 and intervals 0, 4, 7, the keys are 60, 64 and 55.
      for (const int interval : chord->intervals) keys.push_back(voice.low + Wrap(chord->root + interval - voice.low));
      return keys;
    }
    const std::size_t degree = std::string_view("1357").find(part[0]);
    if (degree == std::string_view::npos || part.find_first_not_of("',", 1) != std::string_view::npos) return {};
    // A 7 in a chord of three notes becomes the root an octave higher.
    const int interval = degree < chord->intervals.size() ? chord->intervals[degree] : 12;
    const int octaves = static_cast<int>(std::ranges::count(part, '\'') - std::ranges::count(part, ','));
    // The root goes to its first place at or above `low` and the interval is added without
    // wrapping. With `low` at 55, root 0 and a major chord, "5'" is 60 + 7 + 12 = 79.
    return {voice.low + Wrap(chord->root - voice.low) + interval + 12 * octaves};
  }

  double swing;
  std::map<std::string, Section> sections;
  Section* open = nullptr;
  std::minstd_rand random;
};

}  // namespace

Score ReadScore(const SoundSource& tune) { return Reader(tune).score; }

}  // namespace Pelmar::Bake
