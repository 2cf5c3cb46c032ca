/*
 * Matches one command-line option a call and stores its value, or returns false when the option is
 * none of these.
 */
#include "engine/host/HostOptions.h"

#include "base/Arguments.h"

namespace Pelmar::Engine {

bool HostOptions::Accept(Arguments& arguments) {
  if (arguments.Accept("--data")) {
    dataFolder = arguments.Text("a folder");
  } else if (arguments.Accept("--size")) {
    size = PixelSize::Parse(arguments.Text("a size"));
  } else if (arguments.Accept("--seed")) {
    seed = arguments.Number<std::uint64_t>("a seed");
  } else if (arguments.Accept("--backend")) {
    // Lands in the same map as --set, so after `--backend X --set BACKEND=Y` the later Y stands.
    settings.Set(Settings::kBackend, arguments.Text("an address"));
  } else if (arguments.Accept("--settings")) {
    settingsFile = arguments.Text("a file");
  } else if (arguments.Accept("--set")) {
    const auto [name, value] = arguments.Assignment();
    settings.Set(name, value);
  } else {
    return false;
  }
  return true;
}

}  // namespace Pelmar::Engine
