#pragma once

#include "scenes/kit/Basics.h"

namespace Pelmar::Kit {

/// A text that can be read over anything: it lies on a dark plate, which follows its size and fades with it.
Engine::Label& PlatedText(Node parent, Spot spot, const Type& type);

}  // namespace Pelmar::Kit
