/*
 * While enabled, watches the reference's text and copies each new value to its own object's label.
 */
#include "game/framework/ui/RichTextMirror.h"

#include "engine/rx/Rx.h"

namespace Pelmar {

void RichTextMirror::OnEnable() {
  Rx::EveryValueChanged([this] {
    return reference->text;
  }).Subscribe(UntilDisabled(), [mirror = Ref(Object().Get<Label>())](const std::string& text) {
    mirror->text = text;
  });
}

}  // namespace Pelmar
