#pragma once

#include <string>

#include "game/framework/Game.h"

namespace Pelmar {

/// Names the sound of a crash into this object.
class AudioOveride : public Component {
 public:
  std::string SoundName;
};

}  // namespace Pelmar
