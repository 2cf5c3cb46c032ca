#pragma once

#include "engine/rx/Subject.h"
#include "engine/ui/controls/Control.h"

namespace Pelmar::Engine {

/// Answers taps on the graphics in and below its object.
class Button : public Control {
 public:
  Stream<> Clicked() { return clicked; }

  void OnClick(const Touch&) override;

 private:
  Subject<> clicked;
};

}  // namespace Pelmar::Engine
