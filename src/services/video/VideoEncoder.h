#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/assets/Image.h"

namespace Pelmar::Services {

/// Its text is fit to show to the player.
struct VideoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct VideoFormat {
  /// Even numbers of pixels.
  int width = 0;
  int height = 0;
  int framesPerSecond = 30;
};

/// Writes one video file. Everything here throws VideoError. One that goes before `Finish` leaves no file.
class VideoEncoder {
 public:
  using Factory = std::function<std::unique_ptr<VideoEncoder>(const std::filesystem::path& file, VideoFormat format)>;

  virtual ~VideoEncoder() = default;
  virtual void AddFrame(const Engine::Image& frame) = 0;
  /// Returns when the file is whole.
  virtual void Finish() = 0;
};

}  // namespace Pelmar::Services
