#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class ParticleSystem;
}

/// The snow that a crashed rider throws up while it skids along the ground.
class SnowTrail : public Component {
 public:
  void Play();

  Ref<ParticleSystem> groundParticle;
  float TimeToLive = 1.5f;
  /// No snow flies while `CharRef` is higher than this.
  float DistanceToShutOff = 1;
  Ref<GameObject> CharRef;
  /// Units a frame.
  float minSpeedToActivate = 0;

 private:
  void Start() override { LastPos = Object().Position(); }
  void Track();

  Vec3 LastPos{0};
};

}  // namespace Pelmar
