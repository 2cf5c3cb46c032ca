#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class CharacterSetupScript;
class TrailController;

/// On the root of a rider: turns it into the dummy of a replay, which only a timeline moves, and shows its trails.
class RecordedPlayer : public Component {
 public:
  void Boost(float boostTime);
  void SetBoosting(bool on);
  /// Going down makes its noise and its cloud of snow.
  void SetCrashed(bool down);
  /// Off while it is carried back to the start, so that it neither picks up nor leaves anything on the way.
  void SetOnTrack(bool on);

  Ref<TrailController> Trails;

 private:
  void Awake() override;
  void LateUpdate() override;

  Ref<CharacterSetupScript> rider;
  bool boosting = false;
  bool crashed = false;
};

}  // namespace Pelmar
