/*
 * Gives one texture to all renderers under an object, including inactive ones, so hidden parts
 * match when shown.
 */
#include "game/framework/utils/Extensions.h"

#include "engine/render/Renderer.h"

namespace Pelmar::Utils {

void ComponentExtensions::SetChildRenderersTexture(GameObject& object, const TexturePtr& texture) {
  for (Renderer* renderer : object.GetAllInChildren<Renderer>(Inactive::Include)) renderer->SetTexture(texture);
}

}  // namespace Pelmar::Utils
