/*
 * Helps steps to find their source files, name them by path and read them as JSON.
 */
#include "bake/core/Step.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Files.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;

std::vector<fs::path> FindSources(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  // Iterating over a missing folder would throw.
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
  }
  // Directories are listed in no set order, so without this the result could differ between
  // machines.
  std::ranges::sort(files);
  return files;
}

std::string NameBelow(const fs::path& file, const fs::path& folder) {
  // Just the last extension goes: "a/b.c.svg" below "a" is "b.c".
  return file.lexically_relative(folder).replace_extension().generic_string();
}

Json ReadSourceJson(const fs::path& file) {
  try {
    return Json::Parse(Files::Read(file), true);
  } catch (const JsonError& error) {
    throw Error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace Pelmar::Bake
