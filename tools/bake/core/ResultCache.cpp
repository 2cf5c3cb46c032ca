/*
 * Keeps the outputs of a job as one zip archive named by its key. Find renews the archive's time,
 * which Prune takes as its last use.
 */
#include "bake/core/ResultCache.h"

#include <fmt/format.h>

#include <chrono>

#include "bake/core/Process.h"
#include "bake/core/Zip.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;

std::optional<Outputs> ResultCache::Find(const std::string& key) const {
  std::error_code missing;
  // For an absent entry this just sets the error code, and the read below fails.
  fs::last_write_time(folder / key, fs::file_time_type::clock::now(), missing);
  try {
    Outputs outputs = Unzip(Files::Read(folder / key));
    if (!outputs.empty()) return outputs;
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;  // missing or damaged: bake it again
  }
}

void ResultCache::Store(const std::string& key, const Outputs& outputs) const {
  try {
    // An empty result isn't stored, as Find would take it for a miss.
    if (!outputs.empty()) WriteFile(folder / key, Zip(outputs));
  } catch (const Error& error) {
    fmt::print(stderr, "warning: {}\n", error.what());
  }
}

void ResultCache::Prune() const {
  const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
  std::error_code ignored;
  // A folder that can't be opened gives an empty loop.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.last_write_time(ignored) < oldest) fs::remove(entry.path(), ignored);
  }
}

}  // namespace Pelmar::Bake
