/*
 * Reads the command line, bakes all steps and then draws contact sheets if they were asked for.
 * The sheets are drawn from the results of the same bake, so they come last. The exit status is 0
 * for success and for --help, 2 for arguments that can't be used, and 1 for an exception.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "bake/Steps.h"
#include "bake/core/Baker.h"
#include "bake/core/Sheets.h"
#include "base/Files.h"

namespace {
namespace fs = std::filesystem;
using namespace Pelmar;

constexpr std::string_view kUsage = R"(pelmar-bake turns the sources in content/ into the files that the game loads.
  --source DIR     the sources (default: content/ of the repository that holds this build)
  --fresh STEP     bake that step again, whatever the cache holds
  --sheets [WHAT]  also draw the contact sheets whose names contain WHAT, into sheets/ of the build folder
  --quiet          say nothing when nothing changed
)";

fs::path CacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // A variable that is set but empty counts as missing, and the next place is tried.
  if (cache && *cache) return fs::path(cache) / "pelmar-ridge-bake";
  if (home && *home) return fs::path(home) / ".cache/pelmar-ridge-bake";
  return Files::BakedContentFolder().parent_path() / "bake-cache";
}

int Run(const std::vector<std::string_view>& arguments) {
  const fs::path build = Files::BakedContentFolder().parent_path();
  // With baked files in /repo/build/debug/baked, `build` is /repo/build/debug and the sources are
  // in /repo/content.
  Bake::BakeOptions options{.source = build.parent_path().parent_path() / "content",
                            .output = Files::BakedContentFolder(),
                            .cache = CacheFolder()};
  // Has a value as soon as --sheets is given, with or without a WHAT.
  std::optional<std::string> sheets;
  bool quiet = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // A word that starts with "--" is never taken as a value, so "--sheets --quiet" is two
    // options. An option that lacks a value it needs ends up at the usage text.
    const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
    if (option == "--source" && hasValue) {
      // Moving i on keeps the loop from reading the value as an option.
      options.source = fs::absolute(arguments[++i]);
    } else if (option == "--fresh" && hasValue) {
      options.freshStep = arguments[++i];
    } else if (option == "--sheets") {
      sheets = hasValue ? arguments[++i] : "";
    } else if (option == "--quiet") {
      quiet = true;
    } else {
      fmt::print(stderr, "{}", kUsage);
      return option == "--help" ? 0 : 2;
    }
  }

  const Bake::BakeResult result = Bake::BakeAll(Bake::AllSteps(), options);
  if (!quiet || result.written + result.removed > 0) {
    fmt::print("content: {} jobs, {} baked; {} files written, {} removed\n", result.jobs, result.baked, result.written,
               result.removed);
  }
  if (sheets) {
    // The request keeps a reference to the outputs, so `result` must outlive it.
    const Bake::Sheets request(options.source, result.outputs, build / "sheets", *sheets);
    for (const Bake::Step& step : Bake::AllSteps()) {
      if (step.drawSheets) step.drawSheets(request);
    }
  }
  return 0;
}

}  // namespace

int main(int count, char** values) {
  try {
    return Run({values + 1, values + count});
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
