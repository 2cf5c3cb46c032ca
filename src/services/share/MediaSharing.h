#pragma once

#include <filesystem>

#include "engine/rx/Stream.h"

namespace Pelmar::Services {

/// A device's share sheet and gallery. Each call gives one result, in a later frame; keep the file until then.
class MediaSharing {
 public:
  enum class Result { Done, Cancelled, Failed };

  virtual ~MediaSharing() = default;
  /// `text` goes with it where the other side takes one.
  virtual Engine::Stream<Result> Share(const std::filesystem::path& file, std::string_view text = {}) = 0;
  virtual Engine::Stream<Result> SaveToGallery(const std::filesystem::path& file) = 0;
};

}  // namespace Pelmar::Services
