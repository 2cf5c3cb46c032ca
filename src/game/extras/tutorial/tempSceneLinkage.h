#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// A developer's button to one of two scenes, which whoever uses it has to register.
class tempSceneLinkage : public Component {
 public:
  void swapScene() const;

  bool goToMainScene = true;
};

}  // namespace Pelmar
