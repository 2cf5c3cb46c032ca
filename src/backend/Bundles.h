#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace Pelmar::Backend {

/// The baked bundles, as their index lists them.
class Bundles {
 public:
  /// A bundle's address is `addressBase`, a slash and its file name. Without an index there are no bundles.
  Bundles(const std::filesystem::path& contentFolder, std::string addressBase);

  /// Empty when there is no such bundle.
  std::string Address(std::string_view name) const;
  /// Only for a file name that the index lists, so that no other path can be asked for.
  std::optional<std::filesystem::path> File(std::string_view fileName) const;

 private:
  std::filesystem::path folder;
  std::string base;
  Json index;
};

}  // namespace Pelmar::Backend
