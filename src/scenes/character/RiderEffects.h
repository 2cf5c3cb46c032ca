#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class CharacterAnimationThirdPerson;
class SnowTrail;

/// The snow and sparks of a rider. Each builds a child of `parent`.
namespace Scenes {

/// The spray behind the gear, with the carving spray and the tracks that `animation` drives below it. Asleep.
GameObject& AddSnowSpray(GameObject& parent, CharacterAnimationThirdPerson& animation);
/// With its TrailController. Asleep.
GameObject& AddCustomTrail(GameObject& parent);
SnowTrail& AddCrashSpray(GameObject& hips);

}  // namespace Scenes
}  // namespace Pelmar
