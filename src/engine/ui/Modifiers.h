#pragma once

#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

/// Fades everything in and below its object, or shuts it off from touches.
class CanvasGroup : public UiComponent {
 public:
  void Affect(Inherited& state) override {
    state.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    state.blocksRaycasts &= blocksRaycasts;
  }

  float alpha = 1;
  /// When false, its controls take touches but don't answer them.
  bool interactable = true;
  /// When false, touches pass through.
  bool blocksRaycasts = true;
};

/// Cuts drawing and touches in and below its object to the upright box around its rectangle.
class RectMask : public UiComponent {
 public:
  void Affect(Inherited& state) override { state.clip = state.clip.Intersection(Rectangle().ScreenRect()); }
};

/// While enabled, drains the colour from everything in and below its object.
class GreyOut : public UiComponent {
 public:
  void Affect(Inherited& state) override { state.grey = true; }
};

/// A second base for a component that lets some touches pass through the graphics in and below its object.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;
};

}  // namespace Pelmar::Engine
