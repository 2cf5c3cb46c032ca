#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Pelmar::Bake {

class Sheets;

/// Why a source is refused. The baker puts the job's source file in front of the text.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Bytes by path in the baked folder. "bundles/NAME/file" goes into the bundle NAME, which several jobs may fill.
using Outputs = std::map<std::string, std::string>;

/// One piece of work. It runs on any thread, and only when its inputs, settings or step version are new.
struct Job {
  /// Every file that `run` reads; errors name the first.
  std::vector<std::filesystem::path> inputs;
  /// Whatever else decides the result.
  std::string settings;
  std::function<Outputs()> run;
};

/// One kind of content.
struct Step {
  std::string name;
  /// Raise it whenever the step's code gives other results, or cached ones will be used.
  int version = 1;
  /// Lists the jobs for the sources in the given content folder. Runs at every bake, so it must be quick.
  std::function<std::vector<Job>(const std::filesystem::path& content)> plan;
  /// Optional.
  std::function<void(const Sheets&)> drawSheets;
};

/// The files in and below `folder` that end in `extension`, sorted; none if it is missing.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder, std::string_view extension);

/// "art/ui/panel.svg" below "art" is "ui/panel".
std::string NameBelow(const std::filesystem::path& file, const std::filesystem::path& folder);

/// Reads JSON with comments. Its errors name the file.
Json ReadSourceJson(const std::filesystem::path& file);

}  // namespace Pelmar::Bake
