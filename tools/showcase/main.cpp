/*
 * Turns the command line into host options, runs the showcase in a window and reports failures
 * through the exit code: 2 for a usage error, 1 for other standard exceptions.
 */
#include <fmt/format.h>

#include "base/Arguments.h"
#include "engine/host/WindowHost.h"
#include "showcase/Showcase.h"

namespace {

using namespace Pelmar;

void PrintUsage(std::FILE* to) { fmt::print(to, "usage: pelmar-showcase [options]\n{}", Engine::HostOptions::kHelp); }

void Show(Arguments arguments) {
  Engine::HostOptions options;
  // Relies on End() throwing for an argument nobody accepted; if it returned, the loop would never
  // finish.
  while (!arguments.Empty()) {
    if (arguments.Accept("--help")) return PrintUsage(stdout);
    if (!options.Accept(arguments)) arguments.End();
  }
  Engine::WindowHost host("Pelmar Ridge showcase", options);
  Showcase::Start();
  host.Run();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Show(Arguments(argc, argv));
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "pelmar-showcase: {}\n", error.what());
    PrintUsage(stderr);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelmar-showcase: {}\n", error.what());
    return 1;
  }
}
