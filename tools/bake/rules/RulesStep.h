#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// Refuses an economy or a level's head that the backend would not start with.
Step RulesStep();

}  // namespace Pelmar::Bake
