#include "engine/host/HostedWorld.h"

#include <utility>

#include "engine/assets/Bundles.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Web.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"

namespace Pelmar::Engine {

HostedWorld::HostedWorld(const HostOptions& hostOptions, std::function<double()> wallClock)
    : World({.seed = hostOptions.seed, .wallClock = std::move(wallClock)}) {
  Application& application = Get<Application>();
  application.folders = hostOptions.dataFolder.empty() ? Folders::OfUser() : Folders::Inside(hostOptions.dataFolder);
  application.settings = hostOptions.settings;
  if (!hostOptions.settingsFile.empty()) {
    application.settings.FillFrom(hostOptions.settingsFile);
  } else if (const auto usual = application.folders.data / Settings::kFileName; std::filesystem::exists(usual)) {
    application.settings.FillFrom(usual);
  }

  Install<Preferences>(application.folders.data / Preferences::kFileName);
  Get<Input>();
  Get<Web>();
  Install<Bundles>(application.folders.cache / "bundles");
  Get<SceneManager>();
  Get<RenderSystem>();
}

HostedWorld::~HostedWorld() { Get<SceneManager>().NotifyQuit(); }

void HostedWorld::SetPaused(bool on) {
  if (std::exchange(paused, on) == on) return;
  if (on) Get<Input>().QueueCancel();
  Get<AudioSystem>().SetPaused(on);
  Get<SceneManager>().NotifyPause(on);
  Get<Preferences>().Save();
}

}  // namespace Pelmar::Engine
