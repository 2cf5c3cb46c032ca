#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

class AssetSource;

/// A mono or stereo Ogg Vorbis sound. It stays compressed until it is heard.
class AudioClip {
 public:
  /// For `AssetSource::Load<AudioClip>`. A long clip from a folder, such as music, is read again whenever it is heard
  /// and kept in memory only while it is.
  static std::shared_ptr<AudioClip> Load(AssetSource& source, std::string_view file);
  /// Throws AssetError, naming the clip, when the bytes are cut short, damaged or something else.
  AudioClip(std::string clipName, std::string oggBytes);
  /// The same, but from now on `readAgain` gives the bytes whenever they are wanted and nothing else holds them.
  AudioClip(std::string clipName, std::string oggBytes, std::function<std::string()> readAgain);

  const std::string& Name() const { return name; }
  /// Read again if need be, and kept as long as what this gives is held. Throws if they can't be read.
  std::shared_ptr<const std::string> Ogg() const;
  /// Frames a second.
  int Rate() const { return rate; }
  std::size_t Frames() const { return frames; }
  /// Seconds.
  float Length() const { return static_cast<float>(frames) / rate; }

 private:
  std::string name;
  /// Null for a clip that is read again.
  std::shared_ptr<const std::string> ogg;
  std::function<std::string()> read;
  mutable std::weak_ptr<const std::string> heard;
  int rate = 0;
  std::size_t frames = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Pelmar::Engine
