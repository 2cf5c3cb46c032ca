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
  mainCam->PreCull().Subscribe(UntilDestroyed(), [this] {
    if (EagleEyeEnabled) mainCam->fieldOfView = precullfov;
  });
  mainCam->PreRender().Subscribe(UntilDestroyed(), [this] {
    if (EagleEyeEnabled) mainCam->fieldOfView = defaultfov;
  });
}

void ClearCamPath::OnTriggerEnter(Collider& other) {
  if (other.Object().tag != Tags::kKill) return;
  Show(other.Object(), false);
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
