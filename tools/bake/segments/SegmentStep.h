#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// Puts `segments/common/` and each mountain's own segments into that mountain's common bundle.
Step SegmentStep();

/// One of a mountain's segments, expanded. Throws Error when it has none of that name.
Json ReadSegment(const std::filesystem::path& content, const std::string& mountain, std::string name);

}  // namespace Pelmar::Bake
