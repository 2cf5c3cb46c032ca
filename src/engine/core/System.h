#pragma once

namespace Pelmar::Engine {

/// The steps of a frame, in order.
enum class Phase {
  Input,
  /// Answers from other threads, and scene loads.
  Replies,
  /// New components get their Start.
  Start,
  /// Once a frame, before the physics steps: interpolated transforms go back to their true poses.
  RestorePoses,
  /// These two run once for each physics step.
  FixedUpdate,
  Physics,
  /// Once a frame, after the physics steps.
  Interpolate,
  Update,
  Routines,
  Timers,
  Tweens,
  Animation,
  LateUpdate,
  Layout,
  /// Skipped in frames that nobody sees, so it must not change the game.
  Draw,
  EndOfFrame,
  Destruction,
};

/// A service of which each world has one, made on first use by `World::Get<T>()`. Systems run in the order in which
/// they were made and go in the reverse order, after every scene object.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  virtual void Run(Phase) {}
  /// The world is about to go; all systems are still there.
  virtual void Shutdown() {}
};

}  // namespace Pelmar::Engine
