#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class ParticleSystem;
}

/// Chooses what streams behind the rider: its usual glitter, or that of a boost or of ice.
class TrailController : public Component {
 public:
  void StartTrail();
  void Boost();
  void EndBoost();
  void OnIce();
  void EndOnIce();
  void ResetTemporaryEffects();

  Ref<ParticleSystem> PlayerTrail;
  Ref<ParticleSystem> PlayerBoost;
  Ref<ParticleSystem> PlayerOnIce;

 private:
  bool onIce = false;
  bool boost = false;
};

}  // namespace Pelmar
