#pragma once

#include <filesystem>
#include <vector>

#include "bake/models/Model.h"

namespace Pelmar::Bake {

/// Builds each `model` of a source file. Throws Error, with the file and line at fault.
std::vector<Model> BuildModels(const std::filesystem::path& file);

}  // namespace Pelmar::Bake
