#pragma once

#include <filesystem>
#include <vector>

#include "bake/models/Model.h"

namespace Pelmar::Bake {

/// Builds each `model` of a source file; `detail` scales all numbers of sides and rings. Throws Error, with the file
/// and line at fault.
std::vector<Model> BuildModels(const std::filesystem::path& file, float detail = 1);

}  // namespace Pelmar::Bake
