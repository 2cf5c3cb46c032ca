#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Folders.h"
#include "engine/host/Settings.h"

namespace Pelmar::Engine {

struct DeviceInfo {
  static DeviceInfo OfThisMachine();

  /// The defaults are the headless host's, which are the same everywhere.
  int memoryMegabytes = 4096;
  int processorCount = 4;
  std::string operatingSystem = "Linux";
};

/// What the game knows of the program that it runs in, and asks of it: `World::Get<Application>()`. The host fills it.
struct Application {
  /// Opens an http:, https: or mailto: link in the player's browser or mail program. Any other is logged and refused.
  bool OpenUrl(const std::string& url);

  Folders folders;
  Settings settings;
  DeviceInfo device;

  /// Frames a second at most; 0 for no limit. With vertical sync, a monitor that paces the frames decides instead.
  int targetFrameRate = 60;
  bool verticalSync = true;

  /// Without it links are only logged.
  std::function<bool(const std::string&)> linkOpener;
  /// Oldest first.
  std::vector<std::string> openedLinks;
};

}  // namespace Pelmar::Engine
