#pragma once

#include <chrono>

#include "engine/assets/Image.h"
#include "engine/host/HostedWorld.h"
#include "engine/host/OffscreenContext.h"

namespace Pelmar::Engine {

/// Runs a world without a window, speakers or real time: each frame is 1/60 s, and the network answers in lockstep.
class HeadlessHost {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  /// Noon on 1 January 2026, UTC.
  static constexpr double kWallClockStart = 1'767'268'800;

  /// The wall clock starts at `unixSeconds` and follows the frames.
  explicit HeadlessHost(const HostOptions& options, double unixSeconds = kWallClockStart);

  HostedWorld& GetWorld() { return world; }
  /// A frame that is drawn returns once the drawing has finished.
  void Frame(bool draw = false);
  /// How long the last frame spent drawing.
  double DrawMilliseconds() const { return drawMilliseconds; }
  /// The screen as it stands, at the best quality. It doesn't change the game.
  Image Capture();
  void MoveWallClock(double seconds) { wallClockStart += seconds; }

 private:
  void FinishDrawing();

  PixelSize size;
  double wallClockStart;
  std::chrono::steady_clock::time_point drawStart;
  double drawMilliseconds = 0;
  OffscreenContext context;
  HostedWorld world;
};

}  // namespace Pelmar::Engine
