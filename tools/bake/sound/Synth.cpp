/*
 * Builds a sound from a recipe in which each line is a layer. AddLayer strikes a layer once for
 * each of its pitches and adds the strikes to a growing mix; Strike runs oscillator, breath, vowel
 * and filters sample by sample, then shapes the result with ApplyEnvelope and scales it to a peak
 * of 1. Synthesize adds the room over the finished mix. One random generator passes through all
 * layers, so their order and length affect the noise that later ones get.
 */
#include "bake/sound/Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Pelmar::Bake {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = Wave::kRate;
constexpr double kHighestHz = 18000;
constexpr double kLongest = 20;
// At this Q a low-pass or high-pass filter has no bump at its corner frequency.
constexpr double kFlatQ = 0.707;

/// Values spread evenly over a layer's length. Frequencies glide by ratio, as the ear hears them.
struct Curve {
  std::vector<double> points;
  bool byRatio = true;

  explicit operator bool() const { return !points.empty(); }

  // Needs at least one point, so callers test the curve first where it may be empty. For
  // 200>800>400 at progress 0.25, place is 0.5 and the ratio glide gives 200 * 4^0.5 = 400, where
  // a straight line would give 500. The clamp on `from` lets progress 1 land on the last point
  // instead of reading beyond it.
  double At(double progress) const {
    if (points.size() == 1) return points[0];
    const double place = progress * (points.size() - 1);
    const std::size_t from = std::min(static_cast<std::size_t>(place), points.size() - 2);
    const double a = points[from], b = points[from + 1], part = place - from;
    return byRatio ? a * std::pow(b / a, part) : std::lerp(a, b, part);
  }
};

double ToHertz(const SoundLine& line, std::string_view text) {
  const std::optional<int> key = KeyOf(text);
  const double hertz = key ? 440 * std::exp2((*key - 69) / 12.0) : line.ToNumber(text);
  // Refusing 0 and below also protects Curve::At, which divides by one point to reach the next.
  if (hertz <= 0 || hertz > kHighestHz) line.Refuse(fmt::format("'{}' is not a usable frequency", text));
  return hertz;
}

Curve Frequencies(const SoundLine& line, std::string_view text) {
  Curve curve;
  for (const std::string& point : SplitAt(text, '>')) curve.points.push_back(ToHertz(line, point));
  return curve;
}

Curve Levels(const SoundLine& line, std::string_view key) {
  // Levels may be 0, which a glide by ratio could not start from, so these run in straight lines.
  Curve curve{.byRatio = false};
  for (const std::string& point : SplitAt(line.Text(key).value_or(""), '>'))
    curve.points.push_back(line.ToNumber(point));
  if (!curve) curve.points = {1};
  return curve;
}

/// A state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  // Takes one sample and carries the state to the next, so each signal needs a filter of its own.
  // The high output is solved first because band and low both follow from it within the same
  // sample. Dividing band by q gives a gain of 1 at the centre frequency, whatever the resonance.
  Output operator()(double in, double hertz, double q) {
    const double g = std::tan(kPi * std::min(hertz, kHighestHz) / kRate);
    const double high = (in - (g + 1 / q) * bandState - lowState) / (1 + g * (g + 1 / q));
    const double band = g * high + bandState;
    const double low = g * band + lowState;
    bandState = g * high + band;
    lowState = g * band + low;
    return {low, band / q, high};
  }

 private:
  double bandState = 0, lowState = 0;
};

/// Three resonances that make a buzz say a vowel.
class Mouth {
 public:
  explicit Mouth(const SoundLine& line) {
    static const std::map<std::string, std::array<double, 3>> kVowels = {
        {"a", {800, 1250, 2700}}, {"e", {530, 1900, 2600}}, {"i", {310, 2350, 3050}},
        {"o", {500, 880, 2600}},  {"u", {330, 760, 2400}},  {"r", {450, 1250, 1650}}};
    const double throat = line.Number("throat", 1, 0.3, 3);
    for (const std::string& name : SplitAt(line.Text("vowel").value_or(""), '>')) {
      if (!kVowels.contains(name)) line.Refuse(fmt::format("unknown vowel '{}'", name));
      // A throat above 1 raises all three resonances alike: 1.2 moves those of "a" to 960, 1500
      // and 3240 Hz.
      for (std::size_t i = 0; i < formants.size(); ++i) formants[i].points.push_back(kVowels.at(name)[i] * throat);
    }
  }

  double operator()(double in, double progress) {
    constexpr std::array kWeights = {1.0, 0.9, 0.5};
    constexpr std::array kQs = {3.5, 6.0, 8.0};
    // The three curves are filled together, so the first tells for all; without a vowel the sound
    // passes unchanged.
    if (!formants[0]) return in;
    double out = 0;
    for (std::size_t i = 0; i < formants.size(); ++i) {
      out += kWeights[i] * filters[i](in, formants[i].At(progress), kQs[i]).band;
    }
    return out;
  }

 private:
  std::array<Curve, 3> formants;
  std::array<Filter, 3> filters;
};

enum class Shape { Sine, Triangle, Saw, Square, Bell, Noise, Crackle, Ticks };

Shape ShapeOf(const SoundLine& line) {
  static const std::map<std::string, Shape> kShapes = {
      {"sine", Shape::Sine}, {"triangle", Shape::Triangle}, {"saw", Shape::Saw},         {"square", Shape::Square},
      {"bell", Shape::Bell}, {"noise", Shape::Noise},       {"crackle", Shape::Crackle}, {"ticks", Shape::Ticks}};
  if (line.words.size() != 1 || !kShapes.contains(line.words[0])) line.Refuse("expected a wave and its options");
  return kShapes.at(line.words[0]);
}

class Oscillator {
 public:
  Oscillator(Shape wanted, std::minstd_rand& dice) : shape(wanted), random(dice) {}

  double Next(double hertz, double time) {
    // The step, in cycles per sample, must be set before Value, which uses it for several shapes.
    // Adding up steps, rather than multiplying frequency by time, keeps the phase unbroken while
    // the pitch glides.
    step = hertz / kRate;
    const double value = Value(time);
    cycles += step;
    return value;
  }

 private:
  double Value(double time) {
    switch (shape) {
      case Shape::Sine: return std::sin(2 * kPi * cycles);
      case Shape::Triangle: return std::asin(std::sin(2 * kPi * cycles)) * 2 / kPi;
      case Shape::Saw: return Saw(cycles);
      // Two saws half a cycle apart differ by a constant: at phase 0.25 this is -0.5 - 0.5 = -1,
      // and at 0.75 it is 1.
      case Shape::Square: return Saw(cycles) - Saw(cycles + 0.5);
      case Shape::Bell: return Bell(time);
      case Shape::Noise: return 2 * Chance() - 1;
      // The frequency sets how dense the clicks are: 440 Hz gives about 440 a second, at random
      // moments and levels.
      case Shape::Crackle: return Chance() < step ? 2 * Chance() - 1 : 0;
      // True for the one sample after each wrap of the phase, and for the very first sample.
      case Shape::Ticks: return std::fmod(cycles, 1.0) < step ? 1 : 0;
    }
    return 0;
  }

  double Chance() { return static_cast<double>(random()) / std::minstd_rand::max(); }

  /// The jump is rounded off over two samples, which keeps high notes from aliasing.
  double Saw(double at) const {
    const double phase = at - std::floor(at);
    // Each term is nonzero only within one step of the jump. At phase 0, `after` is 1 and lifts
    // the value from -1 to 0, midway through the jump.
    const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
  }

  /// A struck metal bar: its overtones are out of tune and die first.
  double Bell(double time) const {
    struct Partial {
      double ratio, level, damping;
    };
    constexpr std::array<Partial, 4> kPartials = {{{1, 1, 0}, {2, 0.25, 6}, {2.76, 0.3, 14}, {5.4, 0.15, 30}}};
    double sum = 0;
    for (const auto& [ratio, level, damping] : kPartials) {
      // A partial above the limit is left out, since it could fold back as a false tone: at 4000
      // Hz the one at 5.4 would lie at 21600 Hz.
      if (ratio * step * kRate < kHighestHz)
        sum += level * std::exp(-damping * time) * std::sin(2 * kPi * ratio * cycles);
    }
    return sum;
  }

  Shape shape;
  std::minstd_rand& random;
  double cycles = 0, step = 0;
};

/// An option written "rate,depth".
struct Wobble {
  double rate = 0, depth = 0;

  Wobble(const SoundLine& line, std::string_view key) {
    const std::vector<std::string> parts = SplitAt(line.Text(key).value_or("0,0"), ',');
    if (parts.size() != 2) line.Refuse(fmt::format("'{}' takes rate,depth", key));
    rate = line.ToNumber(parts[0]);
    depth = line.ToNumber(parts[1]);
  }

  double At(double time) const { return depth * std::sin(2 * kPi * rate * time); }
};

/// Quarter sines: two noises that overlap by their ramps keep an even power, which is what a loop needs.
double Ramp(double time, double length) { return time < length ? std::sin(kPi / 2 * time / length) : 1; }

void ApplyEnvelope(const SoundLine& line, double length, Wave& wave) {
  const double attack = line.Number("attack", 0.002, 0, kLongest), release = line.Number("release", 0.015, 0, kLongest);
  // Without "decay" the half-life is infinite and the factor stays 1. A half-life of 0.5 leaves a
  // quarter of the level after one second.
  const double halfLife = line.Number("decay", HUGE_VAL, 0.001, kLongest);
  const Curve swell = Levels(line, "swell");
  const Wobble tremolo(line, "tremolo");
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    const double time = i / kRate;
    wave.samples[i] *= Ramp(time, attack) * Ramp(length - time, release) * std::exp2(-time / halfLife) *
                       swell.At(time / length) * (1 + tremolo.At(time));
  }
}

/// One strike of a layer, with a peak of 1.
Wave Strike(const SoundLine& line, const Curve& pitch, std::minstd_rand& random) {
  const double length = line.Number("for", 0.2, 0.001, kLongest), q = line.Number("q", kFlatQ, 0.1, 200);
  const double breath = line.Number("breath", 0, 0, 10);
  const auto curve = [&line](std::string_view key) { return Frequencies(line, line.Text(key).value_or("")); };
  const Curve low = curve("low"), band = curve("band"), high = curve("high");
  const Wobble vibrato(line, "vibrato");
  // Oscillators, filters and mouth are made anew for each strike, so nothing rings over from the
  // pitch before; only the random generator is shared.
  Oscillator oscillator(ShapeOf(line), random), air(Shape::Noise, random);
  Filter lowPass, bandPass, highPass;
  Mouth mouth(line);

  Wave wave{.samples = std::vector<float>(Wave::FramesIn(length))};
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    const double time = i / kRate, progress = time / length;
    // Vibrato depth is in semitones: a depth of 1 swings the frequency by a factor of up to
    // 2^(1/12), about 1.06, either way.
    double value = oscillator.Next(pitch.At(progress) * std::exp2(vibrato.At(time) / 12), time);
    // Breath joins ahead of the mouth, so the vowel colours it too. The noise is drawn even when
    // breath is 0, so a layer uses up random numbers whatever its shape.
    value = mouth(value + breath * air.Next(0, time), progress);
    if (band) value = bandPass(value, band.At(progress), q).band;
    if (low) value = lowPass(value, low.At(progress), kFlatQ).low;
    if (high) value = highPass(value, high.At(progress), kFlatQ).high;
    wave.samples[i] = static_cast<float>(value);
  }
  ApplyEnvelope(line, length, wave);
  // Must come before the scaling, which divides by the peak.
  if (!(wave.Peak() > 0)) line.Refuse("the layer is silent");
  wave.Scale(1 / wave.Peak());
  return wave;
}

void AddLayer(const SoundLine& line, std::minstd_rand& random, Wave& mix) {
  line.AllowOnly(
      "at for pitch every fade gain attack release decay swell vibrato tremolo low band high q vowel throat breath");
  double at = line.Number("at", 0, 0, kLongest), gain = line.Number("gain", 1, 0, 10);
  // Commas separate strikes and > glides within one. With every=0.1 and fade=0.5, three pitches
  // start at 0, 0.1 and 0.2 seconds with gains 1, 0.5 and 0.25; without "every" they sound
  // together as a chord.
  for (const std::string& pitch : SplitAt(line.Text("pitch").value_or("440"), ',')) {
    const Curve glide = Frequencies(line, pitch);
    if (!glide) line.Refuse("a pitch is missing");
    const Wave strike = Strike(line, glide, random);
    const std::size_t start = Wave::FramesIn(at);
    mix.samples.resize(std::max(mix.samples.size(), start + strike.Frames()));
    for (std::size_t i = 0; i < strike.Frames(); ++i) mix.samples[start + i] += gain * strike.samples[i];
    at += line.Number("every", 0, 0, kLongest);
    gain *= line.Number("fade", 1, 0, 10);
  }
}

/// Parallel damped echoes, smeared by all-pass stages.
void AddRoom(double amount, Wave& wave) {
  // Delays in samples. All are primes, so the repeats of different echoes seldom fall together.
  constexpr std::array<std::size_t, 6> kEchoes = {1093, 1201, 1319, 1433, 1549, 1667};
  constexpr std::array<std::size_t, 3> kSmears = {211, 349, 563};
  constexpr float kFeedback = 0.76f, kDamping = 0.3f, kSmear = 0.6f;
  constexpr double kTail = 1.2;

  wave.samples.resize(wave.Frames() + Wave::FramesIn(kTail));
  std::vector<float> wet(wave.Frames()), memory(wave.Frames());
  for (const std::size_t delay : kEchoes) {
    float damped = 0;
    for (std::size_t i = 0; i < wet.size(); ++i) {
      // Mixes 0.7 of the delayed sample with 0.3 of the last result, which dulls the echo a little
      // more on each pass. Values left in `memory` by an earlier delay are never read, because i -
      // delay was already rewritten in this pass.
      damped = std::lerp(i < delay ? 0 : memory[i - delay], damped, kDamping);
      memory[i] = wave.samples[i] + kFeedback * damped;
      wet[i] += damped / kEchoes.size();
    }
  }
  for (const std::size_t delay : kSmears) {
    for (std::size_t i = 0; i < wet.size(); ++i) {
      const float delayed = i < delay ? 0 : memory[i - delay];
      // Feeding the delayed sample forward and back with the same factor spreads echoes in time
      // while leaving the balance of frequencies alone.
      memory[i] = wet[i] + kSmear * delayed;
      wet[i] = delayed - kSmear * memory[i];
    }
  }
  for (std::size_t i = 0; i < wet.size(); ++i) wave.samples[i] += amount * wet[i];
}

}  // namespace

Wave Synthesize(const SoundSource& recipe) {
  // The default seed is fixed, so a recipe gives the same noise on every bake.
  std::minstd_rand random;
  Wave mix;
  for (const SoundLine& line : recipe.lines) AddLayer(line, random, mix);
  if (const double room = recipe.heading.Number("room", 0, 0, 2); room > 0) AddRoom(room, mix);
  return mix;
}

}  // namespace Pelmar::Bake
