/*
 * Feeds lines from a script or standard input to a Driver and prints each answer as JSON. The exit
 * code is 2 for a misused command line, 1 for other exceptions or a failed command in a script,
 * and 0 otherwise.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace {

using namespace Pelmar;
using Drive::DriverOptions;

int Run(DriverOptions options) {
  const bool scripted = !options.script.empty();
  std::ifstream script(options.script);
  // A folder may open as a stream without an error, so it needs a check of its own.
  if (scripted && (!script || std::filesystem::is_directory(options.script))) {
    throw std::runtime_error("cannot read " + options.script.string());
  }
  // Declared before the driver, so the folder is removed only after the driver is gone. It stays
  // empty if a data folder was given, and that one is kept.
  std::optional<Drive::ScratchFolder> scratch;
  if (options.host.dataFolder.empty()) options.host.dataFolder = scratch.emplace("pelmar-drive").path;

  Drive::Driver driver(options);
  for (std::string line; std::getline(scripted ? script : std::cin, line);) {
    const std::optional<Json> answer = driver.Execute(line);
    if (!answer) continue;
    std::cout << answer->Dump() << std::endl;  // NOLINT(performance-avoid-endl): a script waits for each answer
    // A script ends at its first error; on standard input the next line is read.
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
