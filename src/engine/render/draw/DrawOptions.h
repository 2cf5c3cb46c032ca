#pragma once

namespace Pelmar::Engine {

/// How a renderer takes part in a picture.
struct DrawOptions {
  /// Only opaque things cast, and never ground or ice.
  bool castShadows = true;
  bool receiveShadows = true;
  /// Transparent things are drawn by this, lowest first, and then from far to near.
  int sortingOrder = 0;

  bool operator==(const DrawOptions& other) const = default;
};

}  // namespace Pelmar::Engine
