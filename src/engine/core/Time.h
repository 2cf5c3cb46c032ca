#pragma once

namespace Pelmar::Engine {

/// Game time is scaled, and so stands still in a pause; real time is not.
enum class Clock { Game, Real };

/// The current world's clocks, in seconds.
class Time {
 public:
  /// Since the last frame, at most 0.1 s before scaling; in a physics step, the step's length.
  static float Delta(Clock clock = Clock::Game);
  /// Since the world began, as of the start of this frame or physics step. Never goes back.
  static double Now(Clock clock = Clock::Game);
  /// Seconds since 1970. The player can set this clock.
  static double Wall();
  static int Frame();

  static float Scale();
  static void SetScale(float scale);
  static float FixedDelta();
  static void SetFixedDelta(float seconds);
  static bool InFixedStep();
  /// How far this frame lies between the last physics step and the next, 0..1.
  static float StepFraction();
  /// Whether `clock` has reached `moment`, allowing for rounding.
  static bool Reached(double moment, Clock clock = Clock::Game);
};

}  // namespace Pelmar::Engine
