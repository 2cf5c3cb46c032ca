#pragma once

#include "engine/ui/Label.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// Makes its object's label say what another says.
class RichTextMirror : public Component {
 public:
  Ref<Label> reference;

 protected:
  void OnEnable() override;
};

}  // namespace Pelmar
