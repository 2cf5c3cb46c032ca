#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// Trails the rider's hips without turning with them: what the camera looks at once the run is over.
class PlayerFollower : public Component {
 public:
  void StopFollowing() { StopAllRoutines(); }

  Ref<GameObject> PlayerTarget;
  /// Real seconds between two moves.
  float TimeStep = 0.2f;
  /// How far below the target it stays.
  float yPos = 2.2f;
  /// Keeps to a fixed height instead.
  bool grounded = false;

 private:
  void Start() override { StartRoutine(Follow()); }

  Routine Follow() {
    constexpr float kGroundedHeight = -2.2f;
    for (;;) {
      if (PlayerTarget) {
        const Vec3 place = PlayerTarget->Position();
        Object().SetPosition({place.x, grounded ? kGroundedHeight : place.y - yPos, place.z});
      }
      co_await RealSeconds(TimeStep);
    }
  }
};

}  // namespace Pelmar
