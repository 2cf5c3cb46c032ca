#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Pelmar::Engine {

class Texture;

enum class Shading {
  Lit,
  /// Lit, with drifts and ripples laid over it by world position: snow and sand.
  Ground,
  /// Lit, with frost streaks and a sheen of the sky.
  Ice,
  Unlit,
};

enum class Blending { Opaque, Alpha, Additive };

/// How a surface looks. Its colour is vertex colour x texture x `color`. Each renderer has its own copy.
struct Material {
  Shading shading = Shading::Lit;
  Blending blending = Blending::Opaque;
  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture> texture;
  Vec2 textureOffset{0, 0};
  Vec2 textureScale{1, 1};
  /// 0 to 1, times the vertices' gloss. Above 0 the surface gets a highlight and a rim of light, at some cost a pixel.
  float gloss = 0;
  /// Added after lighting.
  Color emissive{0, 0, 0, 1};
  bool doubleSided = false;
  bool fogged = true;

  /// For signs, lines, sprites and text in the world.
  static Material Sprite(std::shared_ptr<Texture> picture = nullptr, Color tint = {1, 1, 1, 1}) {
    return {.shading = Shading::Unlit,
            .blending = Blending::Alpha,
            .color = tint,
            .texture = std::move(picture),
            .doubleSided = true};
  }

  bool operator==(const Material& other) const = default;
};

}  // namespace Pelmar::Engine
