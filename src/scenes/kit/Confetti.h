#pragma once

#include "engine/core/Rng.h"
#include "scenes/kit/Basics.h"

namespace Pelmar::Kit {

/// Throws paper and stars from its own centre, also while the game is paused.
class ConfettiCannon final : public Engine::Component {
 public:
  /// `speed` is that of the fastest piece, in units a second.
  void Burst(int pieces = 50, float speed = 1500);

  /// Bursts whenever it is shown.
  bool onEnable = false;

 protected:
  void OnEnable() override;

 private:
  /// Its own, so that decoration leaves the game's random numbers alone.
  Engine::Rng dice{1};
};

ConfettiCannon& Confetti(Node parent, Spot spot = {});

}  // namespace Pelmar::Kit
