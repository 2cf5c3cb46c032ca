#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

class AssetSource;

/// A mono or stereo Ogg Vorbis sound. It stays compressed until it is heard.
class AudioClip {
 public:
  /// For `AssetSource::Load<AudioClip>`.
  static std::shared_ptr<AudioClip> Load(AssetSource& source, std::string_view file);
  /// Throws AssetError, naming the clip, when the bytes are cut short, damaged or something else.
  AudioClip(std::string clipName, std::string oggBytes);

  const std::string& Name() const { return name; }
  const std::string& Ogg() const { return ogg; }
  /// Frames a second.
  int Rate() const { return rate; }
  std::size_t Frames() const { return frames; }
  /// Seconds.
  float Length() const { return static_cast<float>(frames) / rate; }

 private:
  std::string name;
  std::string ogg;
  int rate = 0;
  std::size_t frames = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Pelmar::Engine
