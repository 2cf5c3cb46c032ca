#pragma once

#include <sys/types.h>

#include <string>

#include "services/video/VideoEncoder.h"

namespace Pelmar::Services {

/// H.264 in MP4, by feeding raw frames to a child process. A child that stalls is given up after ten seconds.
class FfmpegEncoder final : public VideoEncoder {
 public:
  /// `program` is looked up in PATH.
  FfmpegEncoder(const std::filesystem::path& file, VideoFormat videoFormat, const std::string& program = "ffmpeg");
  FfmpegEncoder(const FfmpegEncoder&) = delete;
  FfmpegEncoder& operator=(const FfmpegEncoder&) = delete;
  ~FfmpegEncoder() override;

  void AddFrame(const Engine::Image& frame) override;
  void Finish() override;

 private:
  std::filesystem::path output;
  VideoFormat format;
  /// 0 once it has been waited for.
  pid_t child = 0;
  int feed = -1;
  bool finished = false;
};

}  // namespace Pelmar::Services
