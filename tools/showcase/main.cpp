#include <fmt/format.h>

#include "base/Arguments.h"
#include "engine/host/WindowHost.h"
#include "showcase/Showcase.h"

int main(int argc, char** argv) try {
  using namespace Pelmar;
  Arguments arguments(argc, argv);
  Engine::HostOptions options;
  while (options.Accept(arguments)) continue;
  arguments.End();

  Engine::WindowHost host("Pelmar Ridge showcase", options);
  Showcase::Start();
  host.Run();
} catch (const std::exception& error) {
  fmt::print(stderr, "pelmar-showcase: {}\n", error.what());
  return 1;
}
