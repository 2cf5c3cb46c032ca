/*
 * Measures a wave's loudness and reshapes its samples in place. Both loudness measures read one
 * running sum of filtered power, so the power of any stretch is a single subtraction. The editing
 * methods work on interleaved samples and cut at whole frames, and the limiter gives all channels
 * of a frame the same gain.
 */
#include "bake/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Pelmar::Bake {
namespace {

constexpr double kTopWindow = 0.2;
constexpr float kInaudible = 0.006f;  // of the peak
constexpr double kTailFade = 0.03;
constexpr float kLimiterAttack = 1 / (0.004f * Wave::kRate);  // gain per frame
constexpr float kLimiterRelease = 1 / (0.08f * Wave::kRate);

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

/// The running sum of K-weighted power. A mono wave counts twice, as it comes out of both speakers.
std::vector<double> SummedPower(const Wave& wave) {
  std::vector<double> power(wave.Frames() + 1);
  for (int channel = 0; channel < wave.channels; ++channel) {
    // The filters remember earlier samples, so each channel starts with fresh ones. Their
    // coefficients hold for kRate alone; another rate needs others.
    Biquad shelf{1.5308412301, -2.6509799952, 1.1690790799, -1.6636551133, 0.7125954281};
    Biquad highPass{1, -2, 1, -1.9891696736, 0.9891990358};
    for (std::size_t frame = 0; frame < wave.Frames(); ++frame) {
      const double weighted = highPass(shelf(wave.samples[frame * wave.channels + channel]));
      power[frame + 1] += weighted * weighted * 2 / wave.channels;
    }
  }
  // Entry n now holds the power of the first n frames, with 0 at the front.
  std::partial_sum(power.begin(), power.end(), power.begin());
  return power;
}

double ToLufs(double power) { return -0.691 + 10 * std::log10(power); }

}  // namespace

std::size_t Wave::FramesIn(double seconds) { return std::lround(seconds * kRate); }

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Wave::MeanLoudness() const { return ToLufs(SummedPower(*this).back() / Frames()); }

double Wave::TopLoudness() const {
  const std::vector<double> sums = SummedPower(*this);
  const std::size_t window = FramesIn(kTopWindow);
  double top = 0;
  // Windows near the start are shorter but still divided by the full 8820 frames, so a sound of
  // 0.1 s counts as if silence filled the rest.
  for (std::size_t end = 0; end < sums.size(); ++end) {
    top = std::max(top, sums[end] - sums[end - std::min(end, window)]);
  }
  return ToLufs(top / window);
}

void Wave::Scale(double factor) {
  for (float& sample : samples) sample *= static_cast<float>(factor);
}

void Wave::FoldIntoLoop(double seconds) {
  const std::size_t length = FramesIn(seconds) * channels;
  // A tail longer than the loop wraps round more than once. The length divides here, so it must be
  // at least one frame.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Wave::TrimTail() {
  // A silent wave has a floor of 0 and is dropped whole, since the comparison includes equality.
  const float floor = Peak() * kInaudible;
  std::size_t end = samples.size();
  while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
  samples.resize((end + channels - 1) / channels * channels);

  const std::size_t fade = std::min(FramesIn(kTailFade), Frames() / 4) * channels;
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Wave::Limit(float ceiling) {
  const std::size_t frames = Frames();
  std::vector<float> gains(frames, 1);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    gains[i / channels] = std::min(gains[i / channels], ceiling / std::max(std::abs(samples[i]), ceiling));
  }
  // Twice round, so that a dip at one end of a loop carries over to the other.
  for (std::size_t i = 1; i < 2 * frames; ++i) {
    // Gain recovers by at most 1/3528 per frame, so a dip to 0.5 takes 40 ms to pass.
    gains[i % frames] = std::min(gains[i % frames], gains[(i - 1) % frames] + kLimiterRelease);
  }
  // Runs backwards so that the gain falls ahead of the peak, by 2 ms for a dip to 0.5. Both passes
  // only lower gains, so neither undoes what the ceiling asked for.
  for (std::size_t i = 2 * frames; i-- > 0;) {
    gains[i % frames] = std::min(gains[i % frames], gains[(i + 1) % frames] + kLimiterAttack);
  }
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains[i / channels];
}

}  // namespace Pelmar::Bake
