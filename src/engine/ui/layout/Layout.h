#pragma once

#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

/// Overrules what its object would ask of a layout group.
class LayoutElement final : public UiComponent {
 public:
  std::optional<float> minWidth, minHeight;
  std::optional<float> preferredWidth, preferredHeight;
  std::optional<float> flexibleWidth, flexibleHeight;
  /// The group leaves it where it is.
  bool ignoreLayout = false;
};

/// Gives its rectangle the size that the label, image or layout group on its object prefers.
class SizeFitter : public UiComponent {
 public:
  enum class Axes { Width, Height, Both };

  explicit SizeFitter(Axes fitted = Axes::Both) : axes(fitted) {}
  void Fit(int axis) override;

  Axes axes;
};

namespace Layout {

/// What the object asks for; its present size if nothing on it has a wish.
LayoutSize Measure(GameObject& object, int axis);
/// Lays out the object and its active descendants now. Otherwise that happens after the late update.
void Rebuild(GameObject& object);

}  // namespace Layout

}  // namespace Pelmar::Engine
