#pragma once

#include "game/framework/Constants.h"
#include "game/run/pickups/Collectable.h"

/// The kinds of pickup.
namespace Pelmar {

/// Goes into the player's purse at once. Its trigger is a box.
class Coin : public Collectable {
 public:
  static constexpr int collectableValue = 1;

 protected:
  void CollectItem() override;
  void Expand() override;
};

/// Gives a boost, and counts as no item. Its trigger is a sphere.
class Cake : public Collectable {
 public:
  float boostTime = Constants::QUARTER_BOOST_DURATION;

 protected:
  void CollectItem() override;
  void Expand() override;
};

inline namespace Collectables {

class Marshmallow : public Collectable {};

/// Flies at the boss when it is picked up.
class BossProjectileAmmo : public Collectable {
 public:
  /// Seconds.
  float projectilePathDuration = 2;
};

}  // namespace Collectables
}  // namespace Pelmar
