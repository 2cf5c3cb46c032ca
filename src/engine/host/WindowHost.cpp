/*
 * Drives the world from a loop that waits for the next frame, takes the window's events, fits the
 * screen to the window and then runs a frame. While paused it runs one only after a resize, and
 * otherwise just shows the last picture again. The window is made before the world and destroyed
 * after it, so the world has a current context throughout.
 */
#include "engine/host/WindowHost.h"

#include <SDL_misc.h>

#include <chrono>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/FramePacer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"

namespace Pelmar::Engine {
namespace {

/// Often enough to repaint a window that is uncovered, and to wake without a delay that shows.
constexpr int kPausedFrameRate = 10;

double UnixSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

WindowHost::WindowHost(const std::string& title, const HostOptions& options)
    : window(title, options.size), world(options, UnixSeconds) {
  Application& application = World::Get<Application>();
  application.device = DeviceInfo::OfThisMachine();
  application.linkOpener = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  World::Install<AudioSystem>(AudioOutput::Speakers);
  FitScreen();
  World::Every(Phase::Draw, World::UntilQuit(), [this] { Present(); });
}

void WindowHost::Run() {
  FramePacer pacer;
  double elapsed = 0;
  while (!world.QuitRequested()) {
    // Adds up over rounds in which the world doesn't run; its next frame takes the whole sum.
    elapsed += pacer.Wait(FrameRate());
    if (!TakeEvents()) return;
    const bool resized = FitScreen();
    // After a resize the interface needs a frame to lay itself out.
    if (!world.IsPaused() || resized) {
      world.Frame(std::exchange(elapsed, 0), window.IsVisible());
    } else if (window.IsVisible()) {
      Guarded([this] { Present(); });
    }
  }
}

bool WindowHost::TakeEvents() {
  // Poll stops at each notice, so this goes on until no events are left. The last change of focus
  // decides.
  while (const std::optional<Window::Notice> notice = window.Poll(World::Get<Input>())) {
    if (*notice == Window::Notice::Closed) return false;
    world.SetPaused(*notice == Window::Notice::LostFocus);
  }
  return true;
}

int WindowHost::FrameRate() {
  const Application& wanted = World::Get<Application>();
  // The swap interval is set only when the wish changes. The member starts as true to match
  // Window's constructor.
  if (std::exchange(verticalSync, wanted.verticalSync) != wanted.verticalSync) window.SetVerticalSync(verticalSync);
  if (world.IsPaused()) return kPausedFrameRate;
  // Some drivers only pretend to wait for the monitor, so its rate is kept here too.
  const int monitor = verticalSync ? window.RefreshRate() : 0;
  // One above the monitor's rate, such as 61 for 60 Hz, keeps the pacer's sleep shorter than the
  // monitor's own wait, so it doesn't hold frames back. An unknown rate falls back to the target.
  return monitor > 0 ? monitor + 1 : wanted.targetFrameRate;
}

bool WindowHost::FitScreen() {
  const PixelSize size = window.GamePixels();
  if (Screen::Pixels() == Vec2(size.width, size.height)) return false;
  Screen::SetPixels(size.width, size.height);
  return true;
}

void WindowHost::Present() {
  const PixelSize whole = window.Pixels();
  World::Get<RenderSystem>().Present(whole.width, whole.height);
  window.Swap();
}

}  // namespace Pelmar::Engine
