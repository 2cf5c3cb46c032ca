/*
 * Adds each controller to the end of the render system's list when enabled and removes it when
 * disabled.
 */
#include "engine/render/WorldBendController.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace Pelmar::Engine {

void WorldBendController::OnEnable() { World::Get<RenderSystem>().bends.push_back(this); }

void WorldBendController::OnDisable() { std::erase(World::Get<RenderSystem>().bends, this); }

}  // namespace Pelmar::Engine
