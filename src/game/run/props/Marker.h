#pragma once

#include "engine/render/Renderer.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// A trigger or a spot may carry a shape that shows it to the designer, and not to the player.
inline void HideMarker(const GameObject& object) {
  if (Renderer* marker = object.Get<Renderer>()) marker->SetEnabled(false);
}

}  // namespace Pelmar
