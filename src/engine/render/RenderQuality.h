#pragma once

namespace Pelmar::Engine {

struct RenderQuality {
  /// For a software rasteriser.
  static RenderQuality Fast() { return {}; }
  /// For a real GPU, and for pictures.
  static RenderQuality Fine() { return {.samples = 4, .shadowMapSize = 2048}; }

  /// Multisampling; 1 is none.
  int samples = 1;
  int shadowMapSize = 1280;
  /// Four looks into the shadow map in place of one.
  bool blurShadows = true;
};

}  // namespace Pelmar::Engine
