#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/Arguments.h"
#include "engine/host/HostOptions.h"
#include "scenes/StartGame.h"

namespace Pelmar::Drive {

struct DriverOptions {
  static std::string Usage();
  /// Throws UsageError.
  static DriverOptions Parse(Arguments arguments);

  Engine::HostOptions host;
  Scenes::LaunchOptions::Mode mode = Scenes::LaunchOptions::Mode::Menu;
  bool draw = false;
  bool veteran = false;
  /// A veteran whose starting rider and skis are fully upgraded.
  bool champion = false;
  bool showcase = false;
  std::vector<std::pair<std::string, std::string>> preferences;
  /// Empty for standard input.
  std::filesystem::path script;
};

}  // namespace Pelmar::Drive
