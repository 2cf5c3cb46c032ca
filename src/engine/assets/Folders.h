#pragma once

#include <filesystem>

namespace Pelmar::Engine {

/// Where the game may write. The folders need not exist yet: Files::Save makes them.
struct Folders {
  /// $XDG_DATA_HOME/pelmar-ridge, $XDG_CACHE_HOME/pelmar-ridge and "Pelmar Ridge" among the user's pictures.
  static Folders OfUser();
  /// Everything inside one folder.
  static Folders Inside(const std::filesystem::path& root);

  /// Saves and settings.
  std::filesystem::path data;
  /// What can be fetched again.
  std::filesystem::path cache;
  /// Photos and clips that the player saves or shares.
  std::filesystem::path pictures;
};

}  // namespace Pelmar::Engine
