/*
 * Adds a scene's lighting to the end of the render system's list when enabled, and removes it when
 * disabled.
 */
#include "engine/render/Lighting.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Pelmar::Engine {

void Lighting::OnEnable() { World::Get<RenderSystem>().lightings.push_back(this); }

void Lighting::OnDisable() { std::erase(World::Get<RenderSystem>().lightings, this); }

}  // namespace Pelmar::Engine
