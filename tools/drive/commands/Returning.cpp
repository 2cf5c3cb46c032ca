/*
 * Taps away whatever covers the map until the map has been at rest for a while. Each round taps at
 * most one target that leads on, waits a step and looks again. It fails at once during a run, and
 * later if the map doesn't come to rest in time.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/ui/Inspector.h"
#include "game/menu/levelcompleted/LevelCompletedController.h"
#include "game/menu/map/MapController.h"
#include "game/run/GameEngine.h"

namespace Pelmar::Drive {

namespace {

constexpr double kStepSeconds = 0.25;
/// Longer than the overlay takes to begin.
constexpr double kRestSeconds = 1;

// The first test goes by the ending, so RewardCloseButton counts as well as CloseButton.
bool LeadsOn(const std::string& target) {
  return target.ends_with("CloseButton") || target == "PresentTapArea" || target == "ContinueButton" ||
         target == "RewardTapArea" || target == "RateNotNowButton" || target == "MountainsTab";
}

bool IsMapAtRest(const Driver& driver) {
  const auto overlay = LevelCompleted::LevelCompletedController::Instance();
  return overlay && !overlay->IsShown() && !driver.IsLoading() && Map::MapController::Instance()->IsVisible();
}

void TapOn(Driver& driver) {
  if (driver.IsLoading()) return;
  for (const Inspector::Target& target : Inspector().Targets()) {
    // Only the first match is tapped: the tap may change the screen, which would leave the other
    // targets out of date.
    if (LeadsOn(target.name)) return driver.Tap(target.rect.Center());
  }
}

}  // namespace

Json Commands::Menu(Driver& driver, Arguments& arguments) {
  arguments.End();
  if (GameEngine::Instance() && GameEngine::Instance()->Running) throw Failure("the run is still on");
  double rested = 0;
  for (double spent = 0; rested < kRestSeconds; spent += kStepSeconds) {
    if (spent > Driver::kPatienceSeconds) throw Failure("tapping on doesn't lead to the map");
    if (!IsMapAtRest(driver)) TapOn(driver);
    driver.Wait(kStepSeconds);
    // Anything that covers the map starts the count again: at 0.25 s a step, four restful looks in
    // a row make up the 1 s.
    rested = IsMapAtRest(driver) ? rested + kStepSeconds : 0;
  }
  return {};
}

}  // namespace Pelmar::Drive
