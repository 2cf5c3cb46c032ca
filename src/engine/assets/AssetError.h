#pragma once

#include <stdexcept>

namespace Pelmar::Engine {

/// A missing, truncated or corrupt asset. Its text names the asset.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace Pelmar::Engine
