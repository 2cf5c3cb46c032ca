#pragma once

#include "engine/render/Camera.h"
#include "game/framework/Holders.h"

namespace Pelmar {

/// Saves drawing the world while a screen covers it.
class CameraOptimizer : public BehaviourSingleton<CameraOptimizer> {
 public:
  /// Switching off takes effect after the covering screen has faded in.
  void MainCameraOptimize(bool toggleon, bool cullonlyUI = false);

  Ref<Camera> camera;

 protected:
  void Awake() override;

 private:
  Routine CullSoon(bool cullonlyUI);

  std::uint32_t defaultLayerMask = 0;
  bool preventCullCallbacks = false;
};

}  // namespace Pelmar
