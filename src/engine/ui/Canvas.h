#pragma once

#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

class Camera;

/// The root of an interface tree; it fills the screen. Inside another canvas it keeps its own rectangle and only sets
/// the order. Disabling it hides everything below it.
class Canvas final : public UiComponent {
 public:
  explicit Canvas(int order = 0) : sortOrder(order) {}

  bool IsRoot();
  /// Makes a root as large as the screen.
  void FitScreen();
  void Affect(Inherited& state) override { state.sortOrder = sortOrder; }

  /// Higher ones are drawn later and touched first; of equals, the one that was enabled last.
  int sortOrder;
  /// For a root. The layers other than the overlay need a camera, and show only while it draws.
  CanvasLayer layer = CanvasLayer::Overlay;
  Ref<Camera> camera;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pelmar::Engine
