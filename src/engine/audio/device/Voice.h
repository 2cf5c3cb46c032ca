#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Pelmar::Engine {

class AudioDevice;
class OggDecoder;

/// One clip sounding on the device, from its start. Long clips are streamed.
class Voice {
 public:
  struct Controls {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  /// Silent until the first Update. When the device has no voice to spare, this one is finished from the start.
  Voice(AudioDevice& device, AudioClipPtr played);
  Voice(const Voice&) = delete;
  ~Voice();

  /// Call every frame: this also keeps a stream fed.
  void Update(const Controls& controls);
  bool IsFinished() const { return finished; }

 private:
  /// Returns whether anything is left to play.
  bool Feed(bool loop);
  int Read(int property) const;

  AudioClipPtr clip;
  /// What the stream reads from.
  std::shared_ptr<const std::string> streamed;
  std::unique_ptr<OggDecoder> stream;
  std::vector<unsigned> streamBuffers;
  std::vector<unsigned> spareBuffers;
  unsigned source = 0;
  bool finished = false;
};

}  // namespace Pelmar::Engine
