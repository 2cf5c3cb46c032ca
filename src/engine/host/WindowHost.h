#pragma once

#include <string>

#include "engine/host/HostedWorld.h"
#include "engine/host/Window.h"

namespace Pelmar::Engine {

/// Runs a world in a window, in real time and with sound. Like an app in the background, the world stands still while
/// the player is in another window.
class WindowHost {
 public:
  /// Throws std::runtime_error, saying why, when it can't start.
  WindowHost(const std::string& title, const HostOptions& options);

  World& GetWorld() { return world; }
  /// Until the window is closed or the game asks to quit.
  void Run();

 private:
  /// False once the window is closed.
  bool TakeEvents();
  int FrameRate();
  /// Whether the size has changed.
  bool FitScreen();
  void Present();

  Window window;
  HostedWorld world;
  bool verticalSync = true;
};

}  // namespace Pelmar::Engine
