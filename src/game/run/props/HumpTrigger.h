#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// A heap of snow that bursts when the rider ploughs through. Its object carries the particle system.
class HumpTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void SetColor(Color color);

  bool PlayParticleEffect = true;
};

}  // namespace Pelmar
