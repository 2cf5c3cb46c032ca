#pragma once

#include "engine/ui/events/PointerHandler.h"

namespace Pelmar::Engine {

/// The base of buttons, toggles, sliders and text fields. It darkens while it is held.
class Control : public PointerHandler {
 public:
  /// Its own flag and those of the canvas groups round it.
  bool IsResponsive() override;
  bool IsHeld() const { return held; }

  bool TakesPresses() const override { return true; }
  void OnPointerDown(const Touch&) override { held = IsResponsive(); }
  void OnPointerUp(const Touch&) override { held = false; }
  void Affect(Inherited& state) override;

  bool interactable = true;
  /// Whether it turns grey while `interactable` is false.
  bool greysOut = true;
  float heldBrightness = 0.9f;

 protected:
  void OnDisable() override { held = false; }

 private:
  bool held = false;
};

}  // namespace Pelmar::Engine
