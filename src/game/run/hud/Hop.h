#pragma once

#include "engine/tween/Tweens.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// Swells an icon and lets it settle, to be noticed from the corner of an eye.
inline void Hop(GameObject& icon, float scale = 1.35f) {
  constexpr float kSeconds = 0.25f;
  icon.SetLocalScale(scale);
  Tweens::Scale(icon, 1, kSeconds).SetEase(Ease::OutQuad);
}

}  // namespace Pelmar
