#pragma once

#include "scenes/kit/Basics.h"

namespace Pelmar::Engine {
class Animator;
}

namespace Pelmar::Scenes {

/// A mascot ("yeti", "mint" or "pink") that answers the cues of FortuneWheelMonstersView. It reaches to its right, or
/// when `mirrored` to its left.
Engine::Animator& BuildWheelMonster(Kit::Node parent, std::string_view mascot, Kit::Spot spot, bool mirrored = false);

}  // namespace Pelmar::Scenes
