#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class Animator;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine
class CharacterThirdPerson;

/// Shows what the body does: the lean into a turn, the tilt of the ground, the flight, and the snow that it throws up
/// and carves.
class CharacterAnimationThirdPerson : public Component {
 public:
  /// What each update does; a replay calls it on a rider that is otherwise switched off.
  void ShowSnow(bool touching);

  Ref<CharacterThirdPerson> character;
  Ref<Animator> animator;
  /// Tilted with the ground.
  Ref<GameObject> figure;
  /// A fan of snow to the outside of a turn, and a puff on landing.
  Ref<ParticleSystem> carveSpray;
  std::vector<Ref<TrailRenderer>> skiTracks;
  Ref<TrailRenderer> boardTrack;

 private:
  void Update() override;

  float lean = 0;
  float leanVelocity = 0;
  float timeInAir = 0;
};

}  // namespace Pelmar
