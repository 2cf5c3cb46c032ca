/*
 * Keeps the render system's list in step with which renderers are enabled, and swaps textures
 * across a renderer's materials.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Pelmar::Engine {

void Renderer::OnEnable() { World::Get<RenderSystem>().renderers.push_back(this); }

void Renderer::OnDisable() { std::erase(World::Get<RenderSystem>().renderers, this); }

void Renderer::SetTexture(const std::shared_ptr<Texture>& texture) {
  bool replaced = false;
  for (Material& material : materials) {
    if (!material.texture) continue;
    material.texture = texture;
    replaced = true;
  }
  // Also reached once a null texture has cleared them all.
  if (!replaced) GetMaterial().texture = texture;
}

}  // namespace Pelmar::Engine
