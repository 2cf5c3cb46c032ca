#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Pelmar::Engine {

class AudioDevice;

enum class AudioOutput {
  Silent,
  /// Silent when no device opens.
  Speakers,
  /// Heard through AudioMixer::Render.
  Loopback,
};

/// One play of a clip. Whoever started it sets the controls; they are heard from the end of the frame.
struct Playback {
  AudioClipPtr clip;
  float volume = 1;
  /// Also the speed.
  float pitch = 1;
  bool loop = false;
  bool paused = false;
  /// Seconds into the clip.
  double time = 0;
  bool ended = false;
};

/// Everything that sounds. Playbacks run on the time given to Advance and never ask the device, so the game goes the
/// same way with and without one.
class AudioMixer {
 public:
  explicit AudioMixer(AudioOutput output = AudioOutput::Silent);
  AudioMixer(const AudioMixer&) = delete;
  ~AudioMixer();

  bool HasDevice() const { return device != nullptr; }

  /// It plays until its clip is over or `ended` is set.
  std::shared_ptr<Playback> Play(AudioClipPtr clip);

  /// The listener's volume, 0 to 1, and pause: they apply to everything, at once.
  float Volume() const { return volume; }
  void SetVolume(float level);
  bool IsPaused() const { return paused; }
  void SetPaused(bool pause);

  /// Once a frame, with the real time that it took.
  void Advance(double seconds);

  /// What the loopback output plays in the next `seconds`, left and right in turn. Empty for other outputs.
  std::vector<float> Render(double seconds);

 private:
  struct Channel;

  void UpdateVoices();

  std::unique_ptr<AudioDevice> device;
  std::vector<Channel> channels;
  bool loopback;
  float volume = 1;
  bool paused = false;
};

}  // namespace Pelmar::Engine
