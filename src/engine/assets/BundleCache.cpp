/*
 * Keeps each bundle in a file named after its content's hash, in a folder named after the bundle,
 * so the file's name is enough to check its bytes.
 */
#include "engine/assets/BundleCache.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/assets/AssetError.h"

namespace Pelmar::Engine {
namespace fs = std::filesystem;

std::optional<std::string> BundleCache::Find(std::string_view name, const Hash128& hash) const {
  try {
    std::string bytes = Files::Read(FileOf(name, hash));
    if (Hash128::Of(bytes) == hash) return bytes;
    return std::nullopt;
  } catch (const Files::Error&) {
    return std::nullopt;  // as good as missing: it is fetched again
  }
}

void BundleCache::Store(std::string_view name, const Hash128& hash, std::string_view bytes) const {
  const fs::path file = FileOf(name, hash);
  // Saved before the clean-up, so a failed save leaves the older version in place.
  Files::Save(file, bytes);
  std::error_code ignored;
  for (const fs::path& other : fs::directory_iterator(file.parent_path(), ignored)) {
    // Files whose names don't parse as a hash are left alone.
    if (other != file && Hash128::Parse(other.filename().string())) fs::remove(other, ignored);
  }
}

fs::path BundleCache::FileOf(std::string_view name, const Hash128& hash) const {
  if (!Files::IsPlainName(name)) throw AssetError(fmt::format("\"{}\" is no name for a bundle", name));
  return folder / name / hash.ToString();
}

}  // namespace Pelmar::Engine
