#pragma once

#include "game/framework/Game.h"
#include "services/ar/ArRuntime.h"

namespace Pelmar::AR {

/// Silences the music for as long as the scene "AR" lasts, and starts the runtime.
class EntryPoint : public Component {
 public:
  static constexpr float MusicFadeDuration = 0.5f;

  Ref<Services::ArRuntime> arRuntimeBehaviour;

 private:
  void Start() override { StartRoutine(Enter()); }
  void OnDestroy() override;
  Routine Enter();
};

}  // namespace Pelmar::AR
