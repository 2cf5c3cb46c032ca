/*
 * Runs the world on an offscreen context in fixed steps and times its drawing. Hooks on the Layout
 * and Draw phases take the start and end of the work, and Frame clears the figure first, so a
 * frame without a Draw phase reports 0.
 */
#include "engine/host/HeadlessHost.h"

#include <GLES3/gl3.h>

#include "engine/assets/Web.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"

namespace Pelmar::Engine {
namespace {

constexpr PixelSize kDefaultSize{540, 960};

}  // namespace

HeadlessHost::HeadlessHost(const HostOptions& options, double unixSeconds)
    : size(options.size.value_or(kDefaultSize).Portrait()),
      wallClockStart(unixSeconds),
      world(options, [this] { return wallClockStart + Time::Now(Clock::Real); }) {
  World::Get<Web>().lockstep = true;
  Screen::SetPixels(size.width, size.height);
  World::Every(Phase::Layout, World::UntilQuit(), [this] { drawStart = std::chrono::steady_clock::now(); });
  World::Every(Phase::Draw, World::UntilQuit(), [this] { FinishDrawing(); });
}

void HeadlessHost::Frame(bool draw) {
  drawMilliseconds = 0;
  world.Frame(kFrameSeconds, draw);
}

void HeadlessHost::FinishDrawing() {
  // Drawing calls may return before the GPU has carried them out; without this wait the clock
  // would miss that work.
  glFinish();
  drawMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();
}

Image HeadlessHost::Capture() { return World::Get<RenderSystem>().Capture(size.width, size.height); }

}  // namespace Pelmar::Engine
