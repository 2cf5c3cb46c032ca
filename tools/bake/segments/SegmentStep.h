#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// Puts `segments/common/` and each mountain's own segments into that mountain's common bundle.
Step SegmentStep();

}  // namespace Pelmar::Bake
