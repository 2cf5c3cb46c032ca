#pragma once

#include "engine/rx/Subject.h"
#include "engine/ui/controls/Control.h"

namespace Pelmar::Engine {

/// A switch that a tap flips.
class Toggle : public Control {
 public:
  bool IsOn() const { return isOn; }
  void SetOn(bool on);
  void SetOnWithoutNotice(bool on);
  /// Changes only, by touch or by SetOn.
  Stream<bool> ValueChanged() { return changed; }
  /// The objects that show the two states; either may be empty.
  void SetMarks(Ref<GameObject> whenOn, Ref<GameObject> whenOff = {});

  void OnClick(const Touch&) override;

 private:
  bool isOn = false;
  Ref<GameObject> onMark;
  Ref<GameObject> offMark;
  Subject<bool> changed;
};

}  // namespace Pelmar::Engine
