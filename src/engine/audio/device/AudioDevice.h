#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Pelmar::Engine {

/// An open OpenAL device, with the short clips it has unpacked. Only one can be in use at a time.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// None when the machine has no working sound output.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  /// A device that is heard only through Render.
  static std::unique_ptr<AudioDevice> OpenLoopback();

  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  /// The loopback device's next frames, left and right in turn.
  std::vector<float> Render(std::size_t frames);

  /// The whole clip as an OpenAL buffer, which stays for as long as anything else holds the clip.
  unsigned BufferOf(const AudioClipPtr& clip);

 private:
  struct Handles;

  explicit AudioDevice(std::unique_ptr<Handles> opened);
  void DropUnusedBuffers();

  std::unique_ptr<Handles> handles;
  std::map<AudioClipPtr, unsigned> buffers;
};

}  // namespace Pelmar::Engine
