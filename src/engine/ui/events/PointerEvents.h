/*
 * Republishes the press notices of an object as streams, so that other code can subscribe instead
 * of deriving a handler.
 */
#pragma once

#include "engine/rx/Subject.h"
#include "engine/ui/events/PointerHandler.h"

namespace Pelmar::Engine {

/// The presses on an object, as observables.
class PointerEvents : public PointerHandler {
 public:
  Stream<> Pressed() { return pressed; }
  Stream<> Released() { return released; }
  Stream<> Clicked() { return clicked; }

  // Without this the search for a press handler would pass this component over.
  bool TakesPresses() const override { return true; }
  void OnPointerDown(const Touch&) override;
  void OnPointerUp(const Touch&) override;
  void OnClick(const Touch&) override;

 private:
  Subject<> pressed;
  Subject<> released;
  Subject<> clicked;
};

}  // namespace Pelmar::Engine
