/*
 * Starts the game in a window: the command line becomes host and launch options, the scenes start
 * in the host's world, and the host runs until it is done. A usage mistake exits with 2 and the
 * usage text, any other exception with 1.
 */
#include <fmt/format.h>

#include <random>

#include "base/Arguments.h"
#include "engine/host/WindowHost.h"
#include "scenes/StartGame.h"

namespace {

using namespace Pelmar;

void PrintUsage(std::FILE* to) {
  fmt::print(to, "usage: pelmar [options]\n{}  --mode MODE       start in menu (the default), run, testrun or ar\n",
             Engine::HostOptions::kHelp);
}

void Play(Arguments arguments) {
  Engine::HostOptions options{.seed = std::random_device()()};
  Scenes::LaunchOptions launch;
  while (!arguments.Empty()) {
    if (arguments.Accept("--help")) return PrintUsage(stdout);
    if (arguments.Accept("--mode")) {
      launch.mode = Scenes::LaunchOptions::ParseMode(arguments.Text("a mode"));
    } else if (!options.Accept(arguments)) {
      // Reached with a word that nobody took; it must throw, or the loop would never end.
      arguments.End();
    }
  }
  // Copied after the loop, so that both sides share the final seed.
  launch.seed = options.seed;

  Engine::WindowHost host("Pelmar Ridge", options);
  Scenes::StartGame(host.GetWorld(), launch);
  host.Run();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Play(Arguments(argc, argv));
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "pelmar: {}\n", error.what());
    PrintUsage(stderr);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelmar: {}\n", error.what());
    return 1;
  }
}
