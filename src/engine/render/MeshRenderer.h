#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Pelmar::Engine {

/// Shows a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr shape = nullptr, Material material = {});

  const MeshPtr& GetMesh() const { return mesh; }
  /// Null shows nothing.
  virtual void SetMesh(MeshPtr shape) { mesh = std::move(shape); }
  void Submit(DrawQueue& queue) const override;

 private:
  MeshPtr mesh;
};

}  // namespace Pelmar::Engine
