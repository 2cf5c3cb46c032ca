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

  /// Culls with a wider view than it draws, and its trigger reaches on by `eagleEyeReach`.
  void SetEagleEye(bool enabled);

  bool EagleEyeEnabled = false;
  /// How much further towards the rider the trigger reaches once the camera has closed in on a run's end, so that
  /// the trees and rocks around a crash don't hide it. While riding it stays short: nothing beside the rider vanishes.
  float eagleEyeReach = 0;

 private:
  void Awake() override;
  void OnDisable() override;

  Ref<Camera> mainCam;
  float defaultfov = 60;
  float precullfov = 66;
  /// The trigger's depth and middle as authored.
  float shortDepth = 0;
  float shortMiddle = 0;
  std::vector<Ref<GameObject>> CollidingTargets;
};

}  // namespace Pelmar
