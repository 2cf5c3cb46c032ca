#pragma once

#include <functional>

#include "engine/core/World.h"
#include "engine/host/HostOptions.h"

namespace Pelmar::Engine {

/// A world with what every host gives it: the Application, preferences, web, bundle cache, input and scenes.
class HostedWorld : public World {
 public:
  /// Throws std::runtime_error when the settings can't be read.
  HostedWorld(const HostOptions& hostOptions, std::function<double()> wallClock);
  /// Tells the scenes that the application quits.
  ~HostedWorld();

  /// Going to the background lifts every finger, holds the sound and saves the preferences.
  void SetPaused(bool on);
  bool IsPaused() const { return paused; }

 private:
  bool paused = false;
};

}  // namespace Pelmar::Engine
