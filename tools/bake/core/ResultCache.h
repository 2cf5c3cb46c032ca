#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// Job results by the hash of all that went into them. Any number of builds may share the folder; a damaged entry or
/// an unwritable folder only costs time.
class ResultCache {
 public:
  explicit ResultCache(std::filesystem::path location) : folder(std::move(location)) {}

  std::optional<Outputs> Find(const std::string& key) const;
  void Store(const std::string& key, const Outputs& outputs) const;
  /// Forgets what has not been used for a month.
  void Prune() const;

 private:
  std::filesystem::path folder;
};

}  // namespace Pelmar::Bake
