#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class Camera;
}

/// On the run's camera: hides the obstacles inside its trigger, which would stand between it and the rider.
class ClearCamPath : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Culls with a wider view than it draws.
  bool EagleEyeEnabled = false;

 private:
  void Awake() override;
  void OnDisable() override;

  Ref<Camera> mainCam;
  float defaultfov = 60;
  float precullfov = 66;
  std::vector<Ref<GameObject>> CollidingTargets;
};

}  // namespace Pelmar
