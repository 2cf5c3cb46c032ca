#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Pelmar::Engine {

/// A flat, unlit picture in the world, centred on its object and seen rightly from behind it (from -z).
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(std::shared_ptr<Texture> picture = nullptr, Vec2 worldSize = {1, 1});

  void Submit(DrawQueue& queue) const override;

  Vec2 size;
  /// Turns to whichever camera looks at it.
  bool facesCamera = false;

 private:
  MeshPtr quad;
};

}  // namespace Pelmar::Engine
