#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "engine/ui/Inspector.h"
#include "game/framework/Constants.h"
#include "game/run/GameEngine.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Drive {
namespace {

constexpr double kStepSeconds = 0.5;
constexpr double kLongestSeconds = 900;
constexpr Vec2 kSlope{0.5f, 0.55f};

/// The mask leaves only one of these in reach at a time; prompts and popups come first.
constexpr const char* kWaysOn[] = {
    "ReadyButton",    "PushNotNowButton",      "RateNotNowButton",   "CloseButton",
    "ContinueButton", "RewardTapArea",         "RewardCloseButton",  "PresentTapArea",
    "UpgradeTapArea", "ItemUpgradeButton",     "ItemPurchaseButton", "GEAR_SNOWBOARD_BASIC",
    "CHARACTER_FROG", "LEVEL_FRESHSNOW_2_DLC", "CharactersTab",      "MountainsTab"};

bool IsOver(const Driver& driver) {
  const auto flows = TutorialFlowsManager::Instance();
  return flows && flows->standardFlow->IsArmed() && !driver.IsLoading();
}

/// The mask is gone for good, and the last stage about to end by itself.
bool IsLastSpin() {
  return IsTutorialCompleted() && StateHolderInstance::Instance() && Player().IsItemEquiped("CHARACTER_FROG");
}

/// A run is on, or waits for its tap.
bool CanRide() {
  const auto engine = GameEngine::Instance();
  if (!engine || !engine->IsSetUp()) return false;
  return engine->Running || Inspector().AimAtObject("PlayTouchArea").point;
}

bool TapOn(Driver& driver) {
  const Inspector inspector;
  for (const char* name : kWaysOn) {
    if (const auto point = inspector.AimAtObject(name).point) {
      driver.Tap(*point);
      return true;
    }
  }
  return false;
}

}  // namespace

Json Commands::Onboard(Driver& driver, Arguments& arguments) {
  arguments.End();
  const double deadline = Time::Now(Engine::Clock::Real) + kLongestSeconds;
  int runs = 0;
  for (; !IsOver(driver); driver.Wait(kStepSeconds)) {
    if (Time::Now(Engine::Clock::Real) > deadline) throw Failure("the onboarding is stuck in " + driver.ActiveScene());
    if (driver.IsLoading() || IsLastSpin()) continue;
    if (CanRide()) {
      ++runs;
      Ride(driver, arguments);
    } else if (!TapOn(driver) && driver.ActiveScene() == Constants::TUTORIAL_SCENE_NAME) {
      driver.Tap(kSlope);
      driver.Wait(2 * kStepSeconds);  // faster taps are told off
    }
  }
  Menu(driver, arguments);
  // The first start after the onboarding asks about notifications.
  if (const auto notNow = Inspector().AimAtObject("PushNotNowButton").point) {
    driver.Tap(*notNow);
    driver.Wait(2 * kStepSeconds);
  }
  return Json::Object{{"runs", runs}};
}

}  // namespace Pelmar::Drive
