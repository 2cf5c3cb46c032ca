/*
 * Passes a click on to subscribers if the control is responsive.
 */
#include "engine/ui/controls/Button.h"

namespace Pelmar::Engine {

void Button::OnClick(const Touch&) {
  if (IsResponsive()) clicked.OnNext();
}

}  // namespace Pelmar::Engine
