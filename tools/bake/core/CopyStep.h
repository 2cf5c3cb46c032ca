#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// The fonts, and the rules (economy and levels) without their comments.
Step CopyStep();

}  // namespace Pelmar::Bake
