#pragma once

#include "game/framework/ui/AbstractController.h"

namespace Pelmar {

/// The village's screen, which is empty.
class VillageController : public AbstractController<VillageController> {
 protected:
  void InternalDisplay(bool) override {}
  void InternalHide() override {}
};

class VillageView : public Component {};

}  // namespace Pelmar
