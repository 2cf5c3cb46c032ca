#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Core {

/// Saves the statistics whenever the game may be about to end.
class PelmarBackendPlatform : public Component {
 public:
  static void SaveSessionStats();

 protected:
  void OnApplicationPause(bool paused) override {
    if (paused) SaveSessionStats();
  }
  void OnApplicationQuit() override { SaveSessionStats(); }
};

}  // namespace Pelmar::Core
