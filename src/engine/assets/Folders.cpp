/*
 * Works out where the player's files go, from the XDG variables and the home folder, or all below
 * one given folder. Nothing is created here.
 */
#include "engine/assets/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Pelmar::Engine {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFolderName = "pelmar-ridge";

fs::path Home() {
  // An empty HOME counts as unset, and the user database is asked next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("there is no home folder: name a folder for the game's files with --data");
}

/// By the XDG rules a relative path counts as unset.
fs::path FromEnvironment(const char* variable, const char* belowHome) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? fs::path(value) : Home() / belowHome;
}

/// The desktop names it in the user's language.
fs::path UserPictures() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  // If the file is missing, getline fails at once and the default below applies.
  std::ifstream list(FromEnvironment("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with(kKey)) continue;
    // In XDG_PICTURES_DIR="$HOME/Bilder" the key takes 18 characters and the last quote is at 30,
    // so the 12 between are taken: $HOME/Bilder, which becomes Bilder below the home folder.
    const std::string value = line.substr(kKey.size(), line.rfind('"') - kKey.size());
    if (value.starts_with(kHome)) return Home() / value.substr(kHome.size());
    if (value.starts_with('/')) return value;
  }
  return Home() / "Pictures";
}

}  // namespace

Folders Folders::OfUser() {
  return {.data = FromEnvironment("XDG_DATA_HOME", ".local/share") / kFolderName,
          .cache = FromEnvironment("XDG_CACHE_HOME", ".cache") / kFolderName,
          .pictures = UserPictures() / "Pelmar Ridge"};
}

Folders Folders::Inside(const fs::path& root) {
  // Made absolute so that a later change of the working directory doesn't move it.
  const fs::path folder = fs::absolute(root);
  return {.data = folder, .cache = folder / "cache", .pictures = folder / "Pictures"};
}

}  // namespace Pelmar::Engine
