#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// What a character is asked to do. A derived class fills it in each frame.
class ThirdPersonControl : public Component {
 public:
  struct State {
    Vec3 move{0};  ///< A direction in the world, or zero.
    Vec3 lookPos{0};
    bool crouch = false;
    bool jump = false;
  };

  State state;
};

}  // namespace Pelmar::Engine
