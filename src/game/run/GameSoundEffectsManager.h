#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// Keeps the noise of the slope in step with the ride, and sounds the gates and the finish.
class GameSoundEffectsManager : public Component {
 private:
  void Start() override;
  void OnGameStarted();
  void FollowSurface();

  /// Until the run ends.
  Bag ride;
  bool paused = false;
};

}  // namespace Pelmar
