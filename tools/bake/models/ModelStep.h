#pragma once

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// Raise it whenever the code in this folder gives other results.
constexpr int kModelVersion = 4;

/// content/models/**.model as glTF files, with a sheet for each source.
Step ModelStep();

/// A source and the files that it includes.
std::vector<std::filesystem::path> ModelInputs(const std::filesystem::path& file);

}  // namespace Pelmar::Bake
