#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// The fonts; the rules (economy and levels) and the bundles that are one JSON file, without their comments.
Step CopyStep();

}  // namespace Pelmar::Bake
