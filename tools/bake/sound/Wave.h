#pragma once

#include <cstddef>
#include <vector>

namespace Pelmar::Bake {

/// Interleaved samples at kRate, where 1 is full scale. Loudness is in LUFS (ITU-R BS.1770).
struct Wave {
  static constexpr int kRate = 44100;
  static std::size_t FramesIn(double seconds);

  int channels = 1;
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / channels; }
  float Peak() const;
  /// Over the whole length: the measure for loops.
  double MeanLoudness() const;
  /// Of the loudest fifth of a second: the measure for effects.
  double TopLoudness() const;

  void Scale(double factor);
  /// Cuts to `seconds` and adds what rang on beyond that to the start, so that the end runs into the beginning.
  void FoldIntoLoop(double seconds);
  /// Drops the inaudible end and fades out what is left of the tail.
  void TrimTail();
  /// Eases the level down around every sample above `ceiling`. The end counts as lying before the start.
  void Limit(float ceiling);
};

}  // namespace Pelmar::Bake
