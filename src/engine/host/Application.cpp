/*
 * Reports the machine's memory, processor count and platform through SDL, and opens links for the
 * game. OpenUrl lets only web and mail schemes through, and logs a warning for the rest.
 */
#include "engine/host/Application.h"

#include <SDL_cpuinfo.h>
#include <SDL_platform.h>

#include "engine/assets/Url.h"
#include "engine/core/Log.h"

namespace Pelmar::Engine {

DeviceInfo DeviceInfo::OfThisMachine() {
  return {
      .memoryMegabytes = SDL_GetSystemRAM(), .processorCount = SDL_GetCPUCount(), .operatingSystem = SDL_GetPlatform()};
}

bool Application::OpenUrl(const std::string& url) {
  // The desktop would as readily run a file or start another program's handler.
  const std::string scheme = Url::Scheme(url);
  if (scheme != "http" && scheme != "https" && scheme != "mailto") {
    Log::Warning(url.empty() ? "no address is set for this link" : "not a link to open: " + Url::ForLog(url));
    return false;
  }
  Log::Info("opening " + Url::ForLog(url));
  // Recorded before the opener is called, so a link stays listed even if opening fails. Without an
  // opener the result is true.
  openedLinks.push_back(url);
  return !linkOpener || linkOpener(url);
}

}  // namespace Pelmar::Engine
