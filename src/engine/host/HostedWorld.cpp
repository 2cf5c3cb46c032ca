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
/// Fixing that size also fixes the free top of the heap that is given back at its default of 128 KiB, and the
/// rasteriser's working memory grows and shrinks by megabytes every frame: each page handed back would have to be
/// faulted in again in the next, which took a few milliseconds a frame.
void ReturnLargeBlocks() {
  constexpr int kLargeBytes = 512 * 1024;
  constexpr int kKeptTopBytes = 16 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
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
