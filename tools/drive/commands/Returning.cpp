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

/// What leads on towards the map. Only the topmost can be reached.
constexpr const char* kWaysOn[] = {"ContinueButton", "RewardTapArea", "RewardCloseButton", "PresentTapArea",
                                   "CloseButton",    "AdCloseButton", "MountainsTab"};

bool IsMapAtRest(const Driver& driver) {
  const auto overlay = LevelCompleted::LevelCompletedController::Instance();
  return overlay && !overlay->IsShown() && !driver.IsLoading() && Map::MapController::Instance()->IsVisible();
}

void TapOn(Driver& driver) {
  if (driver.IsLoading()) return;
  const Inspector inspector;
  for (const char* name : kWaysOn) {
    if (const auto point = inspector.AimAtObject(name).point) return driver.Tap(*point);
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
    rested = IsMapAtRest(driver) ? rested + kStepSeconds : 0;
  }
  return {};
}

}  // namespace Pelmar::Drive
