#pragma once

#include "game/run/pickups/Collectable.h"

namespace Pelmar {

namespace Engine {
class Animator;
}

/// The boss as the player sees it: it waits on the slope, flees ahead of the rider, and is hit by the ammunition that
/// the rider picks up. It touches nothing; the level counts its lives.
class BossFigure : public Component {
 public:
  /// Has the bool "roar" and the states "Hit" and "Fall".
  Ref<Animator> animator;
  std::string runningBool;
  EffectTemplate projectile;
  EffectTemplate hitEffect;

 protected:
  void Start() override;

 private:
  Routine Flee();
  void Throw(Vec3 from, float seconds);
  void TakeHit();
  void Fall();
  Vec3 Chest() const;

  Subscription fleeing;
};

}  // namespace Pelmar
