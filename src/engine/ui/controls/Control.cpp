/*
 * Decides whether a control may react, and passes its dimming and greying on through the inherited
 * state.
 */
#include "engine/ui/controls/Control.h"

#include "engine/ui/Modifiers.h"
#include "engine/ui/Tree.h"

namespace Pelmar::Engine {

bool Control::IsResponsive() {
  for (GameObject* object = &Object(); object; object = object->Parent()) {
    const auto* group = Tree::FindEnabled<CanvasGroup>(*object);
    // One closed group anywhere up the chain is enough to refuse.
    if (group && !group->interactable) return false;
  }
  return interactable;
}

void Control::Affect(Inherited& state) {
  if (held) state.brightness *= heldBrightness;
  state.grey |= greysOut && !interactable;
}

}  // namespace Pelmar::Engine
