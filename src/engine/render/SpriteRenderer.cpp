/*
 * Draws a unit quad stretched to the sprite's size, with the rotation of its object or of the
 * camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Shapes.h"
#include "engine/render/draw/DrawQueue.h"

namespace Pelmar::Engine {

SpriteRenderer::SpriteRenderer(std::shared_ptr<Texture> picture, Vec2 worldSize)
    : size(worldSize), quad(Shapes::Quad()) {
  // Settled once, here: a texture set later needs the same row order to show upright.
  if (RowsFromBottom(picture.get())) {
    for (Vertex& vertex : quad->vertices) vertex.uv.y = 1 - vertex.uv.y;
  }
  SetMaterial(Material::Sprite(std::move(picture)));
}

void SpriteRenderer::Submit(DrawQueue& queue) const {
  const Quat rotation = facesCamera ? queue.view.rotation : Object().Rotation();
  // Scale 2 and size (3, 1) give a picture 6 by 2.
  queue.Add(*quad, materials, Math::Compose(Object().Position(), rotation, Object().Scale() * Vec3(size, 1)), *this);
}

}  // namespace Pelmar::Engine
