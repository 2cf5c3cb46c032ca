#pragma once

#include "scenes/kit/Basics.h"

namespace Pelmar::Kit {

// Decoration that plays whenever the widget is shown, also while the game is paused. Each takes over the widget's
// rotation, scale or position: wrap the widget in a Group if something else moves it that way too.

/// Clockwise, one turn in `seconds`.
void Spin(Node widget, float seconds);
/// Breathes, to draw the eye.
void Pulse(Node widget, float amount = 0.06f, float seconds = 1.2f);
/// Floats up and down.
void Bob(Node widget, float height = 8, float seconds = 2);
/// Springs to its full size as it appears.
void PopIn(Node widget);

}  // namespace Pelmar::Kit
