/*
 * Switches off the renderers of kKill objects while they are in the camera's trigger, and widens
 * the view for culling alone. Entering hides and remembers an object, leaving shows it, and
 * OnDisable shows what is remembered.
 */
#include "game/run/camera/ClearCamPath.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/run/Layers.h"

namespace Pelmar {
namespace {

void Show(const GameObject& object, bool visible) {
  for (Renderer* renderer : object.GetAllInChildren<Renderer>()) renderer->SetEnabled(visible);
}

}  // namespace

void ClearCamPath::Awake() {
  constexpr float kExtraDegrees = 6;
  mainCam = Object().Get<Camera>();
  defaultfov = mainCam->fieldOfView;
  precullfov = defaultfov + kExtraDegrees;
  // The wider angle lasts from culling to rendering: with a default of 60, objects are culled at
  // 66 and drawn at 60.
  mainCam->PreCull().Subscribe(UntilDestroyed(), [this] {
    if (EagleEyeEnabled) mainCam->fieldOfView = precullfov;
  });
  mainCam->PreRender().Subscribe(UntilDestroyed(), [this] {
    if (EagleEyeEnabled) mainCam->fieldOfView = defaultfov;
  });
}

void ClearCamPath::SetEagleEye(bool enabled) {
  EagleEyeEnabled = enabled;
  auto* volume = Object().Get<BoxCollider>();
  if (!volume) return;
  // Stored once, while still zero; a later call would take the lengthened trigger for the authored
  // one.
  if (shortDepth == 0) std::tie(shortDepth, shortMiddle) = std::pair(volume->size.z, volume->center.z);
  const float reach = enabled ? eagleEyeReach : 0;
  volume->size.z = shortDepth + reach;
  volume->center.z = shortMiddle + reach / 2;  // the near side stays where it is
}

void ClearCamPath::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != Tags::kKill) return;
  Show(other.Object(), false);
  // Drops empty references before adding. Objects that have left stay listed, and showing them
  // again changes nothing.
  std::erase(CollidingTargets, Ref<GameObject>());
  CollidingTargets.push_back(other.Object());
}

void ClearCamPath::OnTriggerExit(Collider& other) {
  if (other.Object().tag == Tags::kKill) Show(other.Object(), true);
}

void ClearCamPath::OnDisable() {
  for (const Ref<GameObject>& object : std::exchange(CollidingTargets, {})) {
    if (object) Show(*object, true);
  }
}

}  // namespace Pelmar
