#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Engine {

/// Unpacks Ogg Vorbis piece by piece. A mono sound comes out on both sides, so that it is as loud as a stereo one.
class OggDecoder {
 public:
  static constexpr int kChannels = 2;

  /// The bytes must outlive the decoder. Throws AssetError, with `name` in its text.
  OggDecoder(const std::string& name, std::string_view bytes);
  ~OggDecoder();

  int Rate() const { return rate; }
  std::size_t Frames() const { return frames; }

  /// The next `count` frames, left and right in turn; fewer at the end, unless `loop` carries on from the start.
  std::vector<std::int16_t> Read(std::size_t count, bool loop = false);

 private:
  struct File;

  std::unique_ptr<File> file;
  int channels = 0;
  int rate = 0;
  std::size_t frames = 0;
};

}  // namespace Pelmar::Engine
