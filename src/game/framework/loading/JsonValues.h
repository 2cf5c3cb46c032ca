#pragma once

#include "base/Json.h"
#include "game/framework/Game.h"

namespace Pelmar::Core {

/// From [x, y, z], of which the end may be left out, or from one number for all three.
Vec3 ReadVec3(const Json& json, Vec3 fallback = Vec3(0));
/// From "#RRGGBB" or "#RRGGBBAA".
Color ReadColor(const Json& json, Color fallback = Color::White());

}  // namespace Pelmar::Core
