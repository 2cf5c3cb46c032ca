#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "backend/Settings.h"

namespace Pelmar::Services {

struct BackendOptions {
  /// The game's data folder; everything is kept in its "backend" folder.
  std::filesystem::path dataFolder;
  /// The hosted backend: https://..., or http://... on loopback. Empty for the embedded one.
  std::string url;
  /// Real seconds that never run backwards, for time-outs. Empty for the system's.
  std::function<double()> steadyClock;
  /// Decides the embedded backend's draws and a lossy network's faults. Secrets never come from it.
  std::uint64_t seed = 0;
  /// Takes errors, on the calling thread. Empty for standard error.
  std::function<void(const std::string&)> log;

  // The rest concerns the embedded backend only, which is always a sandbox.

  /// Unix seconds, for lives and gifts; read on the calling thread. Empty for the system's.
  std::function<std::int64_t()> wallClock;
  /// No worker thread: requests are handled as they are sent, so every reply arrives on exactly the next one.
  bool lockstep = false;
  /// Empty for Files::BakedContentFolder().
  std::filesystem::path contentFolder;
  /// Holds economy.json and levels/. Empty for the content folder's "rules".
  std::filesystem::path rulesFolder;
  Backend::Settings settings;
};

}  // namespace Pelmar::Services
