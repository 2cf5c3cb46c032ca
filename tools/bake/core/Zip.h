#pragma once

#include <string>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// The same files always give the same bytes.
std::string Zip(const Outputs& files);

/// Throws Error for a damaged archive.
Outputs Unzip(const std::string& archive);

}  // namespace Pelmar::Bake
