#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/host/PixelSize.h"
#include "engine/host/Settings.h"

namespace Pelmar {
class Arguments;
}

namespace Pelmar::Engine {

/// The command-line options that every host takes.
struct HostOptions {
  static constexpr const char* kHelp =
      "  --data DIR        keep saves, downloads and pictures in DIR\n"
      "  --size WxH        the size of the screen, such as 540x960\n"
      "  --seed N          seed the random numbers\n"
      "  --backend URL     use a hosted backend instead of the one inside the game\n"
      "  --settings FILE   read the settings from FILE instead of the data folder's settings.json\n"
      "  --set NAME=VALUE  override one setting\n";

  /// Takes the next option if it is one of these. Throws UsageError.
  bool Accept(Arguments& arguments);

  /// Empty for the user's folders.
  std::filesystem::path dataFolder;
  std::optional<PixelSize> size;
  std::uint64_t seed = 1;
  std::filesystem::path settingsFile;
  /// These win over the file.
  Settings settings;
};

}  // namespace Pelmar::Engine
