#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerEvents.h"

namespace Pelmar::Engine {

class Painter;

/// Something that is drawn in its object's rectangle, and that touches can hit.
class Graphic : public UiComponent {
 public:
  /// These make its object a handler of presses, which then no longer reach its parents.
  PointerEvents& Events();
  Stream<> Clicked() { return Events().Clicked(); }

  virtual void Paint(Painter& painter, const Rect& box) = 0;
  /// Both take a point inside `box`.
  virtual bool IsHitAt(Vec2 /*local*/, const Rect& /*box*/) { return true; }
  virtual bool IsOpaqueAt(Vec2 /*local*/, const Rect& /*box*/) { return false; }
  /// Nothing shows through anywhere in its rectangle.
  virtual bool IsOpaque() { return false; }
  /// The one colour of its bottom rows, all the way across, which it may leave out when told that they hold it already.
  virtual std::optional<Color> FloorColor() { return std::nullopt; }
  /// The part of the target, in pixels, that it covers with opaque pixels all the way across: a band along its bottom.
  virtual std::optional<Rect> OpaqueBand(const Painter& /*painter*/, const Rect& /*box*/) { return std::nullopt; }

  Color color{1, 1, 1, 1};
  /// Whether touches hit it, even when it is transparent.
  bool raycastTarget = true;
};

}  // namespace Pelmar::Engine
