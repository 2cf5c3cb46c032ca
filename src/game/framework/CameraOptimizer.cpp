/*
 * Stops the camera's drawing, or narrows it to one layer, a short while after being asked, and
 * restores it at once. A shared flag lets a later restore call off a cull that is still waiting.
 */
#include "game/framework/CameraOptimizer.h"

namespace Pelmar {
namespace {

constexpr std::uint32_t kJustUiLayerMask = 1 << 5;
constexpr double kCullDelay = 0.3;

}  // namespace

void CameraOptimizer::Awake() {
  BehaviourSingleton::Awake();
  // Kept before the first cull replaces it, or the full mask couldn't be restored.
  defaultLayerMask = camera->cullingMask;
}

void CameraOptimizer::MainCameraOptimize(bool toggleon, bool cullonlyUI) {
  preventCullCallbacks = toggleon;
  // An earlier full cull may have switched the camera off, and a UI-only one needs it on.
  if (toggleon || cullonlyUI) camera->SetEnabled(true);
  if (toggleon) {
    camera->cullingMask = defaultLayerMask;
  } else {
    StartRoutine(CullSoon(cullonlyUI));
  }
}

Routine CameraOptimizer::CullSoon(bool cullonlyUI) {
  co_await Seconds(kCullDelay);
  if (preventCullCallbacks) co_return;
  if (cullonlyUI) {
    camera->cullingMask = kJustUiLayerMask;
  } else {
    camera->SetEnabled(false);
  }
}

}  // namespace Pelmar
