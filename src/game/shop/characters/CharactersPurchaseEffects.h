#pragma once

#include "game/framework/Holders.h"

namespace Pelmar::Characters {

/// Puts an item on the shop's rider behind a puff of smoke. Each animation starts at once, and emits when it is over.
class CharactersPurchaseEffects : public BehaviourSingleton<CharactersPurchaseEffects> {
 public:
  Stream<> PurchaseAnimation(const std::string& shortCode);
  Stream<> EquipAnimation(const std::string& shortCode);
  void TriggerSmokeParticles(float delay);

  Ref<GameObject> shopSmokeParticle;
  /// The yaw at which a purchase's spin ends.
  float CharacterAngle = 0;
};

}  // namespace Pelmar::Characters
