#pragma once

#include "engine/input/Touch.h"
#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

/// A component that answers touches on the graphics in and below its object. Presses, drags and the wheel each go to
/// the nearest object, from the graphic that was hit upwards, that takes them.
class PointerHandler : public UiComponent {
 public:
  virtual bool TakesPresses() const { return false; }
  /// False when a press would be swallowed without an answer.
  virtual bool IsResponsive() { return true; }
  virtual void OnPointerDown(const Touch&) {}
  /// Follows every down, also when a drag takes the touch away.
  virtual void OnPointerUp(const Touch&) {}
  /// After the up, when the finger is lifted over the object that it pressed.
  virtual void OnClick(const Touch&) {}

  /// Asked with no `movement` when the finger lands, and with it when the drag starts.
  virtual bool TakesDrag(Vec2 /*movement*/) const { return false; }
  /// A finger that may yet drag it has landed.
  virtual void OnTouched() {}
  virtual void OnBeginDrag(const Touch&) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnEndDrag(const Touch&) {}

  virtual bool TakesWheel() const { return false; }
  virtual void OnWheel(Vec2 /*notches*/) {}
};

}  // namespace Pelmar::Engine
