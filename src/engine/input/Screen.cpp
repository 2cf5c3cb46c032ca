/*
 * Scales the pixel size to a fixed width, so 1500 by 2000 pixels gives 750 by 1000 interface
 * units.
 */
#include "engine/input/Screen.h"

#include "engine/core/World.h"

namespace Pelmar::Engine {

Vec2 Screen::Size() { return {kWidth, Pixels().y * kWidth / Pixels().x}; }

Vec2 Screen::Pixels() { return World::Get<Screen>().pixels; }

void Screen::SetPixels(int width, int height) {
  // Zero or negative sizes are dropped, since Size divides by the width.
  if (width > 0 && height > 0) World::Get<Screen>().pixels = {width, height};
}

}  // namespace Pelmar::Engine
