/*
 * Queues its mesh for drawing with the inherited materials and its object's matrix; without a mesh
 * it queues nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/draw/DrawQueue.h"

namespace Pelmar::Engine {

MeshRenderer::MeshRenderer(MeshPtr shape, Material material) : mesh(std::move(shape)) {
  SetMaterial(std::move(material));
}

void MeshRenderer::Submit(DrawQueue& queue) const {
  if (mesh) queue.Add(*mesh, materials, Object().Matrix(), *this);
}

}  // namespace Pelmar::Engine
