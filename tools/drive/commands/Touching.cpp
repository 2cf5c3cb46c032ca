/*
 * Moves the driver's one finger, to a place, a named object or a shown text, or at random. Tap,
 * Press, Move and Release work out where and leave the touching to Driver; a finger put down by
 * Press stays down for the commands that follow. Monkey repeats TouchAtRandom until its count is
 * reached, and fails if the game offers nothing to touch for too long.
 */
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "engine/ui/Inspector.h"

namespace Pelmar::Drive {
namespace {

using namespace Engine;

Vec2 ReadPlace(Arguments& arguments) {
  const Vec2 place{arguments.Number("x"), arguments.Number("y")};
  arguments.End();
  // clamp leaves a place inside the screen as it is, so a difference means that it lies outside:
  // an x of 1.2 would become 1. The edges 0 and 1 are allowed, and NaN is refused because it
  // equals nothing.
  if (place != glm::clamp(place, 0.0f, 1.0f)) throw UsageError("a place is two fractions of the screen, 0 to 1");
  return place;
}

/// Mostly taps on what would answer: blind ones alone would seldom get past the first screen.
void TouchAtRandom(Driver& driver, const std::vector<Inspector::Target>& targets) {
  constexpr float kDragShare = 0.25f;
  constexpr float kBlindShare = 0.2f;
  constexpr float kLongestPause = 1.5f;

  Rng& dice = driver.Dice();
  const Vec2 anywhere{dice.Value(), dice.Value()};
  // One number decides among three: below 0.25 a drag, from there up to 0.45 a blind tap, and
  // above that a tap on a target. Without targets the last share goes to blind taps.
  const float choice = dice.Value();
  if (choice < kDragShare) {
    const Vec2 end{dice.Value(), dice.Value()};
    driver.Drag(anywhere, end, dice.Range(0.05f, 0.8f));
  } else if (choice < kDragShare + kBlindShare || targets.empty()) {
    driver.Tap(anywhere);
  } else {
    driver.Tap(targets[dice.Range(0, static_cast<int>(targets.size()))].rect.Center());
  }
  // Cubed, so that many touches come in the middle of a transition.
  driver.Wait(kLongestPause * std::pow(dice.Value(), 3));
}

// A ride may offer no targets at all, so Monkey takes these scenes as a sign of life by
// themselves.
bool IsInRun(const Driver& driver) {
  const std::string scene = driver.ActiveScene();
  return !driver.IsLoading() && (scene == "Run" || scene == "TestRun");
}

}  // namespace

Json Commands::Tap(Driver& driver, Arguments& arguments) {
  const bool byText = arguments.Accept("text");
  if (byText || arguments.Accept("object")) {
    const std::string wanted = arguments.Text("what to tap");
    arguments.End();
    const Inspector::Aim aim = byText ? Inspector().AimAtText(wanted) : Inspector().AimAtObject(wanted);
    // An aim without a point brings its reason along, and that becomes the command's error.
    if (!aim.point) throw Failure(aim.error);
    driver.Tap(*aim.point);
  } else {
    driver.Tap(ReadPlace(arguments));
  }
  return {};
}

Json Commands::Press(Driver& driver, Arguments& arguments) {
  driver.Press(ReadPlace(arguments));
  return {};
}

Json Commands::Move(Driver& driver, Arguments& arguments) {
  driver.Move(ReadPlace(arguments));
  return {};
}

Json Commands::Release(Driver& driver, Arguments& arguments) {
  arguments.End();
  driver.Release();
  return {};
}

Json Commands::Monkey(Driver& driver, Arguments& arguments) {
  const auto count = arguments.Number<unsigned>("a number of touches");
  arguments.End();
  double lastAlive = Time::Now(Engine::Clock::Real);
  // It goes on past its count while nothing answers, or a game that died at the last touch would pass.
  for (unsigned done = 0;; ++done) {
    const std::vector<Inspector::Target> targets = Inspector().Targets();
    const double now = Time::Now(Engine::Clock::Real);
    if (!targets.empty() || IsInRun(driver)) {
      // Checked only while the game answers, so a count of 0 still waits for a first sign of life,
      // with random touches in the meantime.
      if (done >= count) return {};
      lastAlive = now;
    } else if (now - lastAlive > Driver::kPatienceSeconds) {
      throw Failure(fmt::format("after {} touches nothing in the scene {} has been in reach for {} s", done,
                                driver.ActiveScene(), Driver::kPatienceSeconds));
    }
    TouchAtRandom(driver, targets);
  }
}

}  // namespace Pelmar::Drive
