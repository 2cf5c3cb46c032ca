#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/Driver.h"

namespace {

using namespace Pelmar;
using Drive::DriverOptions;

/// The data folder of a game that is thrown away afterwards.
struct ScratchFolder {
  ScratchFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "pelmar-drive-XXXXXX";
};

int Run(DriverOptions options) {
  const bool scripted = !options.script.empty();
  std::ifstream script(options.script);
  if (scripted && (!script || std::filesystem::is_directory(options.script))) {
    throw std::runtime_error("cannot read " + options.script.string());
  }
  std::optional<ScratchFolder> scratch;
  if (options.host.dataFolder.empty()) options.host.dataFolder = scratch.emplace().path;

  Drive::Driver driver(options);
  for (std::string line; std::getline(scripted ? script : std::cin, line);) {
    const std::optional<Json> answer = driver.Execute(line);
    if (!answer) continue;
    std::cout << answer->Dump() << std::endl;  // NOLINT(performance-avoid-endl): a script waits for each answer
    if (scripted && answer->Has("error")) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Arguments arguments(argc, argv);
    if (!arguments.Accept("--help")) return Run(DriverOptions::Parse(arguments));
    fmt::print("{}", DriverOptions::Usage());
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "pelmar-drive: {}\n{}", error.what(), DriverOptions::Usage());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelmar-drive: {}\n", error.what());
    return 1;
  }
}
