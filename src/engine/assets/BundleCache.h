#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Hash128.h"

namespace Pelmar::Engine {

/// Downloaded bundles on disk, one version of each. Every call throws AssetError for a name that could leave the
/// folder.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path cacheFolder) : folder(std::move(cacheFolder)) {}

  /// Absent when that version was never stored, or has been damaged since.
  std::optional<std::string> Find(std::string_view name, const Hash128& hash) const;
  /// Replaces the bundle's other versions. Also throws Files::Error.
  void Store(std::string_view name, const Hash128& hash, std::string_view bytes) const;

 private:
  std::filesystem::path FileOf(std::string_view name, const Hash128& hash) const;

  std::filesystem::path folder;
};

}  // namespace Pelmar::Engine
