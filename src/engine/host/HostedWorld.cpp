#include "engine/host/HostedWorld.h"

#include <malloc.h>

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
namespace {

/// Pictures, meshes and the rasteriser's textures come and go by the megabyte as scenes change. Blocks this large get
/// pages of their own, which go back to the system when freed, rather than holes in the heap that it keeps.
void ReturnLargeBlocks() {
  constexpr int kLargeBytes = 512 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
}

}  // namespace

HostedWorld::HostedWorld(const HostOptions& hostOptions, std::function<double()> wallClock)
    : World({.seed = hostOptions.seed, .wallClock = std::move(wallClock)}) {
  ReturnLargeBlocks();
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
