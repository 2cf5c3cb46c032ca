#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// Puts each level into its own bundle, and each mountain's look into its common one.
Step LevelStep();

/// Throws Error unless the level's track is whole and its head tells the truth about it (docs/levels.md).
void CheckLevel(const Json& level, const std::function<Json(const std::string& name)>& readSegment);

}  // namespace Pelmar::Bake
