#pragma once

#include <string>

#include "bake/models/Model.h"

namespace Pelmar::Bake {

/// The model as a binary glTF file, with its palettes at their first stage. glTF is right-handed: x is negated.
std::string ToGlb(const Model& model);

}  // namespace Pelmar::Bake
