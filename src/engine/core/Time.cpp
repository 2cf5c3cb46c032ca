/*
 * Reads and adjusts the clocks stored in the current World, which World::Frame advances. During
 * physics steps, Delta and Now switch the game clock to the step's own length and time, so the
 * same code works in both places. Apart from Frame, which gives 0, the calls throw when there is
 * no world.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Pelmar::Engine {
namespace {

constexpr double kDefaultWallClockStart = 1'767'225'600;  // New Year 2026
constexpr float kShortestStep = 0.001f;
constexpr double kRounding = 1e-5;

}  // namespace

float Time::Delta(Clock clock) {
  const World& world = World::Current();
  if (clock == Clock::Real) return world.realDelta;
  return world.inFixedStep ? world.fixedDelta : world.delta;
}

double Time::Now(Clock clock) {
  const World& world = World::Current();
  if (clock == Clock::Real) return world.realTime;
  return world.inFixedStep ? world.fixedTime : world.gameTime;
}

double Time::Wall() {
  const World& world = World::Current();
  return world.options.wallClock ? world.options.wallClock() : kDefaultWallClockStart + world.realTime;
}

int Time::Frame() { return World::Exists() ? World::Current().frame : 0; }

float Time::Scale() { return World::Current().scale; }

// A negative scale would make game time run backwards.
void Time::SetScale(float scale) { World::Current().scale = std::max(0.0f, scale); }

float Time::FixedDelta() { return World::Current().fixedDelta; }

// The lower bound matters: with a length of 0, the loop in World::RunPhysicsSteps would not end,
// and StepFraction would divide by zero.
void Time::SetFixedDelta(float seconds) { World::Current().fixedDelta = std::max(kShortestStep, seconds); }

bool Time::InFixedStep() { return World::Current().inFixedStep; }

float Time::StepFraction() {
  const World& world = World::Current();
  // With steps of 0.02, a game time of 1.05 and the last step at 1.04, this gives 0.5. Slack in
  // the step loop can put fixedTime slightly ahead, hence the clamp.
  return Math::Clamp01(static_cast<float>((world.gameTime - world.fixedTime) / world.fixedDelta));
}

bool Time::Reached(double moment, Clock clock) { return Now(clock) + kRounding >= moment; }

}  // namespace Pelmar::Engine
