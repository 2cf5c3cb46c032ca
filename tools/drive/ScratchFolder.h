#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Pelmar::Drive {

/// The data folder of a game that is thrown away afterwards, named after `prefix` in the temporary folder.
struct ScratchFolder {
  explicit ScratchFolder(std::string_view prefix)
      : path(std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")) {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path;
};

}  // namespace Pelmar::Drive
