#pragma once

#include "engine/ui/RectTransform.h"

namespace Pelmar::Kit {

using Engine::Insets;
using Engine::Vec2;

/// Where a widget goes in its parent. The pivot is always the widget's centre, so that it bounces and spins in place.
struct Spot {
  /// This spot, with `natural` for whichever of its width and height was left at 0.
  Spot OrSized(Vec2 natural) const;
  Engine::RectTransform& ApplyTo(Engine::GameObject& object) const;

  Vec2 from = Engine::Anchor::kCenter;
  Vec2 to = Engine::Anchor::kCenter;
  Vec2 position{0};
  /// Beyond the span between the anchors.
  Vec2 size{0};
};

// (x, y) is the widget's centre. It is measured inwards from the named sides, and otherwise rightwards and upwards from
// the middle. A width or height of 0 means the widget's natural one.
Spot At(float x, float y, float width = 0, float height = 0);
Spot Top(float x, float y, float width = 0, float height = 0);
Spot Bottom(float x, float y, float width = 0, float height = 0);
Spot Left(float x, float y, float width = 0, float height = 0);
Spot Right(float x, float y, float width = 0, float height = 0);
Spot TopLeft(float x, float y, float width = 0, float height = 0);
Spot TopRight(float x, float y, float width = 0, float height = 0);
Spot BottomLeft(float x, float y, float width = 0, float height = 0);
Spot BottomRight(float x, float y, float width = 0, float height = 0);

/// Centred; also for the children of rows, columns and lists, which place them.
Spot Sized(float width, float height);
/// The whole parent, less a margin.
Spot Fill(float margin = 0);
Spot Fill(float left, float bottom, float right, float top);
/// As wide as the parent less `margin` at each side, with its outer edge `gap` from the parent's.
Spot TopBand(float gap, float height, float margin = 0);
Spot BottomBand(float gap, float height, float margin = 0);

}  // namespace Pelmar::Kit
