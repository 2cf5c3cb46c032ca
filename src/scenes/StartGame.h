#pragma once

#include <cstdint>
#include <string_view>

namespace Pelmar::Engine {
class World;
}

namespace Pelmar::Scenes {

struct LaunchOptions {
  /// The scene that the game goes to once it has loaded.
  enum class Mode { Menu, Run, TestRun, AR };
  /// Reads "menu", "run", "testrun" or "ar". Throws UsageError.
  static Mode ParseMode(std::string_view word);

  Mode mode = Mode::Menu;
  /// Seeds the embedded backend's draws.
  std::uint64_t seed = 0;
  /// Every reply of the backend comes on exactly the next frame.
  bool lockstep = false;
};

/// Connects to the backend and loads the first scene, in a world that a host has prepared. Afterwards the world holds
/// the options and a `Services::BackendConnection`, whose client is updated every frame. Throws std::runtime_error when
/// the game can't start.
void StartGame(Engine::World& world, const LaunchOptions& options);

/// Whether the loading screen covers the game.
bool IsLoading();

}  // namespace Pelmar::Scenes
