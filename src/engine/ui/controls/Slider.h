#pragma once

#include "engine/rx/Subject.h"
#include "engine/ui/controls/Control.h"

namespace Pelmar::Engine {

/// A number chosen from left to right.
class Slider : public Control {
 public:
  float Value() const { return value; }
  void SetValue(float wanted);
  void SetValueWithoutNotice(float wanted);
  /// Changes only, by touch or by SetValue.
  Stream<float> ValueChanged() { return changed; }

  void OnPointerDown(const Touch& touch) override;
  bool TakesDrag(Vec2) const override { return true; }
  void OnDrag(const Touch& touch) override;
  void Arrange(int axis) override;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Optional. The slider moves the right anchor of `fill` and both of `handle`, whose parent is the track.
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;

 private:
  float value = 0;
  Subject<float> changed;
};

}  // namespace Pelmar::Engine
