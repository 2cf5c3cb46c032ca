#pragma once

#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "game/framework/Logger.h"

namespace Pelmar {

/// Fades a full-screen menu in and out, and says when each fade starts and ends.
class Submenu : public Component {
 public:
  void SubmenuDisplay();
  void SubmenuHide();
  /// For a moment before it is displayed: its pictures begin to be read, so that it needn't wait for them then.
  void ReadAhead() const;

  Stream<> Displaying() const { return displaying; }
  Stream<> Displayed() const { return displayed; }
  Stream<> Hiding() const { return hiding; }
  Stream<> Hidden() const { return hidden; }

  /// Seconds a fade takes.
  float time = 1;

 private:
  Logger logger{"Submenu", false};
  Tween fade;
  Subject<> displaying;
  Subject<> displayed;
  Subject<> hiding;
  Subject<> hidden;
};

}  // namespace Pelmar
