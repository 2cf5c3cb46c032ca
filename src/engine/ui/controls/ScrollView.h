#pragma once

#include "engine/rx/Subject.h"
#include "engine/ui/controls/ScrollAxis.h"
#include "engine/ui/events/PointerHandler.h"

namespace Pelmar::Engine {

/// Moves `content` about in the content's parent, the viewport, by drags and the wheel. The viewport wants a RectMask,
/// and a graphic (transparent will do) to catch touches between the items. Content smaller than it rests at the top
/// left.
class ScrollView : public PointerHandler {
 public:
  enum class Axes { Horizontal, Vertical, Both };

  explicit ScrollView(Axes scrolled = Axes::Vertical) : axes(scrolled) {}

  RectTransform& Viewport();
  /// 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition();
  /// These stop any movement, and keep to 0..1.
  void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
  void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }
  /// The normalised position, in each frame in which the content has moved.
  Stream<Vec2> ValueChanged() { return changed; }
  Vec2 Velocity() const { return {motion[0].velocity, motion[1].velocity}; }
  void StopMovement();

  bool TakesDrag(Vec2 movement) const override;
  void OnTouched() override { StopMovement(); }
  void OnBeginDrag(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;
  bool TakesWheel() const override { return true; }
  void OnWheel(Vec2 notches) override;

  Ref<RectTransform> content;
  Axes axes;
  /// Whether it can be pulled past its ends.
  bool elastic = true;
  float unitsPerNotch = 140;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(int axis) const { return axes == Axes::Both || static_cast<int>(axes) == axis; }
  /// Works out the ranges, and returns the content's anchored position.
  Vec2 Survey();
  void SetNormalized(int axis, float normalized);
  Vec2 ToViewport(Vec2 screenVector);

  std::array<ScrollAxis, 2> motion;
  /// While dragged: the content's position less the finger's.
  std::optional<Vec2> grip;
  std::optional<Vec2> reported;
  Subject<Vec2> changed;
};

}  // namespace Pelmar::Engine
