#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drive/DriverOptions.h"
#include "drive/FrameStats.h"
#include "engine/core/Math.h"
#include "engine/host/HeadlessHost.h"

namespace Pelmar::Drive {

/// A command that could not do what it was told.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game on a headless host, and one finger. Places are fractions of the screen from its top left.
class Driver {
 public:
  static constexpr double kPatienceSeconds = 60;

  /// Starts the game, and runs no frame yet. The options must name a data folder. Throws std::runtime_error.
  explicit Driver(const DriverOptions& options, double unixSeconds = Engine::HeadlessHost::kWallClockStart);

  /// Runs one line and answers {"ok":true,...} or {"ok":false,"error":...}; nothing for a line without a command.
  std::optional<Json> Execute(std::string_view line);

  // What commands are made of. They throw Failure.
  void Frame();
  void Wait(double seconds);
  /// `what` completes "still waiting for ...".
  void RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds = kPatienceSeconds);
  /// Each of these three runs a frame, in which the game sees it.
  void Press(Engine::Vec2 place);
  void Move(Engine::Vec2 place);
  void Release();
  void Tap(Engine::Vec2 place);
  void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
  bool IsPressed() const { return finger.has_value(); }

  std::string ActiveScene() const;
  bool IsLoading() const;
  Engine::HeadlessHost& Host() { return host; }
  /// The driver's own random numbers: using them doesn't disturb the game's.
  Engine::Rng& Dice() { return dice; }
  /// And starts counting anew.
  Json TakeStats();

 private:
  FrameStats stats;
  Engine::HeadlessHost host;
  Engine::Rng dice;
  bool draw;
  bool showcase;
  std::optional<Engine::Vec2> finger;
};

}  // namespace Pelmar::Drive
