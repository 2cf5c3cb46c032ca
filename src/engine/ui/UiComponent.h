#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Pelmar::Engine {

/// Where a canvas is drawn: behind its camera's picture of the world, over it, or over all cameras.
enum class CanvasLayer { Behind, InFront, Overlay };

/// What an object hands down to everything in and below it.
struct Inherited {
  Rect clip;
  CanvasLayer layer = CanvasLayer::Overlay;
  int sortOrder = 0;
  float alpha = 1;
  float brightness = 1;
  bool grey = false;
  bool blocksRaycasts = true;
};

/// The room that something asks of a layout along one axis. Spare room is shared out by `flexible`.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

/// A component of the interface. The tree is laid out and drawn afresh in every frame, so public fields may simply be
/// assigned. An `axis` is 0 for x and 1 for y; all widths are settled before any height.
class UiComponent : public Component {
 public:
  /// Its object's rectangle.
  RectTransform& Rectangle() const { return *rectangle; }

  virtual void Affect(Inherited& /*state*/) {}
  virtual std::optional<LayoutSize> Measure(int /*axis*/) { return std::nullopt; }
  /// Sizes its own rectangle, before anything arranges the children in it.
  virtual void Fit(int /*axis*/) {}
  virtual void Arrange(int /*axis*/) {}

 protected:
  void OnAttached() override;

 private:
  Ref<RectTransform> rectangle;
};

}  // namespace Pelmar::Engine
